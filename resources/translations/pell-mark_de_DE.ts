<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>privacy statement</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>QDialog { background-color: rgb(255, 255, 255); }
QLabel { color: rgb(83, 83, 83); font-family: &apos;HelveticaNeue&apos;; }
QLineEdit { background-color: white; color: #535353; font-family: &apos;HelveticaNeue&apos;; font-weight: 500; padding-left: 8px; padding-right: 8px; border-left: 1px solid rgb(220, 220, 220); border-right: 1px solid rgb(220, 220, 220); border-top: none; border-bottom: 2px solid rgb(160, 160, 160); border-radius: 3px; }
QDialogButtonBox QPushButton { border: 1px solid rgb(210, 210, 210); border-radius: 3px; padding-left: 20px; padding-right: 20px; padding-top: 5px; padding-bottom: 5px; color: rgb(83, 83, 83); }
</source>
        <translation>QDialog { background-color: rgb(255, 255, 255); }
QLabel { color: rgb(83, 83, 83); font-family: &apos;HelveticaNeue&apos;; }
QLineEdit { background-color: white; color: #535353; font-family: &apos;HelveticaNeue&apos;; font-weight: 500; padding-left: 8px; padding-right: 8px; border-left: 1px solid rgb(220, 220, 220); border-right: 1px solid rgb(220, 220, 220); border-top: none; border-bottom: 2px solid rgb(160, 160, 160); border-radius: 3px; }
QDialogButtonBox QPushButton { border: 1px solid rgb(210, 210, 210); border-radius: 3px; padding-left: 20px; padding-right: 20px; padding-top: 5px; padding-bottom: 5px; color: rgb(83, 83, 83); }
</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Geben Sie Ihr aktuelles Passwort ein:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Geben Sie Ihr neues Passwort ein:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Geben Sie Ihr neues Passwort erneut ein:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Passworthinweis: (optional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Hier können Sie einen Passworthinweis eingeben, der Ihnen hilft, sich an Ihr Passwort zu erinnern.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Wählen Sie ein Wort oder eine Wendung, die deutlich genug ist, um Sie zu erinnern,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;aber so vage, dass niemand Ihr Passwort erraten kann.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Beispiel: Lautet Ihr Passwort &amp;quot;SilverHarbour&amp;quot;, könnte Ihr Hinweis &amp;quot;Boote&amp;quot; sein.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Passwortstärke:</translation>
    </message>
    <message>
        <source>QFrame#frame { border: 2px dotted black; }
QCheckBox { spacing: 20px; color: rgb(83, 83, 83); }
QCheckBox::indicator { width: 16px; height: 16px; border: none; background: transparent; }
QCheckBox::indicator:unchecked, QCheckBox::indicator:unchecked:disabled { image: none; }
QCheckBox::indicator:checked, QCheckBox::indicator:checked:disabled { image: url(:/res/accept.png); }
</source>
        <translation>QFrame#frame { border: 2px dotted black; }
QCheckBox { spacing: 20px; color: rgb(83, 83, 83); }
QCheckBox::indicator { width: 16px; height: 16px; border: none; background: transparent; }
QCheckBox::indicator:unchecked, QCheckBox::indicator:unchecked:disabled { image: none; }
QCheckBox::indicator:checked, QCheckBox::indicator:checked:disabled { image: url(:/res/accept.png); }
</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Mehr als 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Groß- und Kleinbuchstaben verwenden</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Ziffern und Buchstaben verwenden</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Sonderzeichen verwenden (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 7.5pt; font-weight: 400;</source>
        <translation>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 7.5pt; font-weight: 400;</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Möchten Sie die Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Diese Frage nicht mehr stellen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?</source>
        <translation>Möchten Sie den Ordner wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>DravoCreatePasswordDialog</name>
    <message>
        <source>QDialog { background-color: rgb(255, 255, 255); }
QLabel { color: rgb(83, 83, 83); font-family: &apos;HelveticaNeue&apos;; }
QLineEdit { background-color: white; color: #535353; font-family: &apos;HelveticaNeue&apos;; font-weight: 500; padding-left: 8px; padding-right: 8px; border-left: 1px solid rgb(220, 220, 220); border-right: 1px solid rgb(220, 220, 220); border-top: none; border-bottom: 2px solid rgb(160, 160, 160); border-radius: 3px; }
QDialogButtonBox QPushButton { border: 1px solid rgb(210, 210, 210); border-radius: 3px; padding-left: 20px; padding-right: 20px; padding-top: 5px; padding-bottom: 5px; color: rgb(83, 83, 83); }
</source>
        <translation>QDialog { background-color: rgb(255, 255, 255); }
QLabel { color: rgb(83, 83, 83); font-family: &apos;HelveticaNeue&apos;; }
QLineEdit { background-color: white; color: #535353; font-family: &apos;HelveticaNeue&apos;; font-weight: 500; padding-left: 8px; padding-right: 8px; border-left: 1px solid rgb(220, 220, 220); border-right: 1px solid rgb(220, 220, 220); border-top: none; border-bottom: 2px solid rgb(160, 160, 160); border-radius: 3px; }
QDialogButtonBox QPushButton { border: 1px solid rgb(210, 210, 210); border-radius: 3px; padding-left: 20px; padding-right: 20px; padding-top: 5px; padding-bottom: 5px; color: rgb(83, 83, 83); }
</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Passwort erstellen</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Erstellen Sie Ihr Passwort:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bestätigen Sie Ihr Passwort:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Passworthinweis: (optional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Hier können Sie einen Passworthinweis eingeben, der Ihnen hilft, sich an Ihr Passwort zu erinnern.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Wählen Sie ein Wort oder eine Wendung, die deutlich genug ist, um Sie zu erinnern,&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;aber so vage, dass niemand Ihr Passwort erraten kann.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Beispiel: Lautet Ihr Passwort &amp;quot;SilverHarbour&amp;quot;, könnte Ihr Hinweis &amp;quot;Boote&amp;quot; sein.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Passwortstärke:</translation>
    </message>
    <message>
        <source>QFrame#frame { border: 2px dotted black; }
QCheckBox { spacing: 20px; color: rgb(83, 83, 83); }
QCheckBox::indicator { width: 16px; height: 16px; border: none; background: transparent; }
QCheckBox::indicator:unchecked, QCheckBox::indicator:unchecked:disabled { image: none; }
QCheckBox::indicator:checked, QCheckBox::indicator:checked:disabled { image: url(:/res/accept.png); }
</source>
        <translation>QFrame#frame { border: 2px dotted black; }
QCheckBox { spacing: 20px; color: rgb(83, 83, 83); }
QCheckBox::indicator { width: 16px; height: 16px; border: none; background: transparent; }
QCheckBox::indicator:unchecked, QCheckBox::indicator:unchecked:disabled { image: none; }
QCheckBox::indicator:checked, QCheckBox::indicator:checked:disabled { image: url(:/res/accept.png); }
</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Mehr als 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Groß- und Kleinbuchstaben verwenden</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Ziffern und Buchstaben verwenden</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Sonderzeichen verwenden (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 7.5pt; font-weight: 400;</source>
        <translation>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 7.5pt; font-weight: 400;</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 KB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Speicherplatz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Festplattenkontingent überschritten</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Verschieben auf ein anderes Gerät nicht möglich</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Kein Verzeichnis</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Zeitüberschreitung bei der Verbindung zum Server</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Es werden nur https-Adressen akzeptiert: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Ihr %1-Passwort ist abgelaufen. Es wird empfohlen, das Passwort regelmäßig zu ändern, um die höchste Sicherheit zu gewährleisten. Möchten Sie es jetzt ändern?</translation>
    </message>
    <message>
        <source>This app is running on a Ravelin device and is in read-only mode.</source>
        <translation>Diese App läuft auf einem Ravelin-Gerät und ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Hier können keine Dateien hinzugefügt werden.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Zu verschlüsselnde Dateien auswählen</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Der Dateiname %1 enthält Zeichen, die nicht auf allen Plattformen zulässig sind.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 enthält bereits eine Datei namens „</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>“. Möchten Sie die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Die ausgewählte Datei kann nicht verschlüsselt werden. Möglicherweise lässt das Dateisystem des USB-Sticks dies nicht zu, oder das Laufwerk ist voll.</translation>
    </message>
    <message>
        <source>This app is running on an Varnel Charger and is in read-only mode.</source>
        <translation>Diese App läuft auf einem Varnel Charger und ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Datei wird kopiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Element wird kopiert...</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>An diesem Ort ist bereits eine Datei mit demselben Namen vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>Der Tresor %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Waiting for another program that is saving the vault %1 ...</source>
        <translation>Warten auf ein anderes Programm, das den Tresor %1 speichert ...</translation>
    </message>
    <message>
        <source>Waiting for the vault %1 to finish saving ...</source>
        <translation>Warten, bis das Speichern des Tresors %1 abgeschlossen ist ...</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Geben Sie einen Namen für den neuen Ordner ein:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Der Ordner „%1“ konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Sie können hier keinen Ordner erstellen.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Der Ordner %1 enthält Zeichen, die nicht auf allen Plattformen zulässig sind.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Ein Ordner mit dem angegebenen Namen ist bereits vorhanden. Geben Sie einen anderen Ordnernamen an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Geben Sie einen neuen Namen ein:                                        </translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Die Dateinamenerweiterung wird geändert. Möchten Sie die Datei wirklich umbenennen?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Ein Element mit dem angegebenen Namen ist bereits vorhanden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>Einige Dateien des Tresors %1 konnten nicht aus %2 entfernt werden.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Sie möchten den Tresor [%1] löschen. Alle Dateien in diesem Tresor werden ebenfalls gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Möchten Sie die ausgewählten Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Möchten Sie den ausgewählten Ordner wirklich entfernen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Das ausgewählte Element ist kein Ordner.</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Löschen bestätigen</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Wählen Sie einen Ordner, in den die Dateien extrahiert werden sollen:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Der Dateiname %1 enthält Zeichen, die nicht auf allen Plattformen zulässig sind, und kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 kann einige der ausgewählten Elemente nicht extrahieren.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kann in Ihrem Pfad keinen Ordner erstellen.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Der Ordner enthält bereits eine Datei „%1“. Möchten Sie die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Wird entschlüsselt...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Dateiverweis löschen</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Die ausgewählten Dateien wurden extrahiert nach: [%1]</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>der Tresorordner ist nicht vorhanden</translation>
    </message>
    <message>
        <source>the backup folder could not be written</source>
        <translation>der Sicherungsordner konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>a file could not be copied (the backup disk may be full)</source>
        <translation>eine Datei konnte nicht kopiert werden (das Sicherungslaufwerk ist möglicherweise voll)</translation>
    </message>
    <message>
        <source>no random data was available for the backup header</source>
        <translation>für den Sicherungskopf standen keine Zufallsdaten zur Verfügung</translation>
    </message>
    <message>
        <source>the backup folder exists already</source>
        <translation>der Sicherungsordner ist bereits vorhanden</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Es gibt nichts zu sichern, da Ihr Tresor keine Daten enthält.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Der Tresor %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it was not backed up.</source>
        <translation>Der Tresor %1 konnte nicht gespeichert werden und wurde daher nicht gesichert.</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed: %2.</source>
        <translation>Die Sicherung des Tresors %1 ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Wird gesichert...</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>der Tresor wurde während des Kopierens geändert</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Die Sicherung wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Am Sicherungsort ist keine Sicherungsdatei vorhanden</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved.</source>
        <translation>Die Liste der Tresore konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Liste der zu synchronisierenden Dateien wird erstellt...</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Optionen</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Ordnereigenschaften</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Tresoreigenschaften</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Die Anwendung kann die Datei nicht umbenennen</translation>
    </message>
    <message>
        <source>A file or folder cannot be copied or moved onto itself or into itself.</source>
        <translation>Eine Datei oder ein Ordner kann nicht auf sich selbst oder in sich selbst kopiert oder verschoben werden.</translation>
    </message>
    <message>
        <source>This vault is unlocked with the cloud account, which is not available in this version.</source>
        <translation>Dieser Tresor wird mit dem Cloud-Konto entsperrt, das in dieser Version nicht verfügbar ist.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Das ist nicht das richtige Passwort für diesen Tresor. Möchten Sie es erneut versuchen?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nein </translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Dieser Tresor konnte nicht geladen werden. Möglicherweise befindet er sich auf einem anderen Computer, oder die ursprüngliche Tresordatei wurde manuell entfernt.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Tresor laden</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Der Speicherort des Tresors ist erreichbar, aber der Tresor konnte nicht geladen werden. Möchten Sie versuchen, den Tresor zu reparieren?</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: its name or the name of a folder or vault above it cannot be used on this computer.</source>
        <translation>Die Datei [%1] kann nicht geöffnet werden: Ihr Name oder der Name eines übergeordneten Ordners oder Tresors kann auf diesem Computer nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The folder for the working copy of [%1] cannot be created.</source>
        <translation>Der Ordner für die Arbeitskopie von [%1] kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Diese Datei ist bereits geöffnet oder wird verwendet.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Bitte schließen Sie die Anwendung, die die Datei sperrt, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>Die Datei [%1] ist ungültig und kann nicht geöffnet oder entschlüsselt werden. Sie ist entweder beschädigt, wurde manipuliert oder gehört zu einer anderen Lizenz.</translation>
    </message>
    <message>
        <source>Do you want to delete it from your vault?</source>
        <translation>Möchten Sie sie aus Ihrem Tresor löschen?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened.</source>
        <translation>Das Dokument [%1] konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Für das Öffnen des Dokuments [%1] ist keine Standardanwendung festgelegt</translation>
    </message>
    <message>
        <source>Choose application...</source>
        <translation>Anwendung auswählen...</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>Anwendungsdateien (*.desktop)</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Passwort ändern</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Das eingegebene aktuelle Passwort ist ungültig. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The password of the vault %1 could not be changed: its key file could not be written. Its current password is still in force.</source>
        <translation>Das Passwort des Tresors %1 konnte nicht geändert werden: Seine Schlüsseldatei konnte nicht geschrieben werden. Sein bisheriges Passwort bleibt gültig.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Wählen Sie einen Speicherort für den neuen Tresor:</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault. A vault name must not be empty or contain the character &quot;|&quot;.</source>
        <translation>Der Name „%1“ kann nicht für einen Tresor verwendet werden. Ein Tresorname darf nicht leer sein und nicht das Zeichen „|“ enthalten.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Ein Tresor mit dem angegebenen Namen ist bereits vorhanden. Geben Sie einen anderen Tresornamen an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The folder %1 already contains a vault. Please choose another folder.</source>
        <translation>Der Ordner %1 enthält bereits einen Tresor. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>The new vault could not be written to %1, so it was not created.</source>
        <translation>Der neue Tresor konnte nicht nach %1 geschrieben werden und wurde daher nicht erstellt.</translation>
    </message>
    <message>
        <source>The vault in %1 is damaged: its version file cannot be read.</source>
        <translation>Der Tresor in %1 ist beschädigt: Seine Versionsdatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Ein Tresor mit dem angegebenen Namen ist bereits vorhanden. Geben Sie einen anderen Tresornamen an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.</source>
        <translation> - Ein Tresor mit demselben Namen ist bereits vorhanden.</translation>
    </message>
    <message>
        <source> - This vault name cannot be used on this computer.</source>
        <translation> - Dieser Tresorname kann auf diesem Computer nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>Geben Sie einen neuen Namen ein</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault.</source>
        <translation>Der Name „%1“ kann nicht für einen Tresor verwendet werden.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Geben Sie Ihr Passwort ein, um den Tresor zu entsperren:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Bitte versuchen Sie es erneut und geben Sie ein Passwort ein</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read, so the vault cannot be added.</source>
        <translation>Die Schlüsseldatei dieses Tresors kann nicht gelesen werden, daher kann der Tresor nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The vault in this folder is not encrypted, so it cannot be added.</source>
        <translation>Der Tresor in diesem Ordner ist nicht verschlüsselt und kann daher nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Der ausgewählte Ordner enthält keinen Tresor.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Wählen Sie den Ordner Ihres vorhandenen Tresors:</translation>
    </message>
    <message>
        <source>The vault in %1 could not be loaded, so it was not added.</source>
        <translation>Der Tresor in %1 konnte nicht geladen werden und wurde daher nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Dieser Tresor kann nicht hinzugefügt werden. Fehler: %1</translation>
    </message>
    <message>
        <source>The version file of the vault in %1 cannot be read.</source>
        <translation>Die Versionsdatei des Tresors in %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Möchten Sie den ausgewählten Tresor wirklich entfernen?</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into the vault %1, so it stays in the list:
%2</source>
        <translation>Änderungen an diesen Dateien konnten nicht im Tresor %1 gespeichert werden, daher bleibt er in der Liste:
%2</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it stays in the list with its changes.</source>
        <translation>Der Tresor %1 konnte nicht gespeichert werden, daher bleibt er mit seinen Änderungen in der Liste.</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Das ausgewählte Element ist kein Tresor.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Passworthinweis</translation>
    </message>
    <message>
        <source>The application %1 could not be started.</source>
        <translation>Die Anwendung %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Passwort erstellen</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 kann nicht fortfahren, da sich auf dem USB-Stick bereits ein Tresor befindet. Bitte entfernen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Auf dem USB-Stick ist bereits ein Tresor vorhanden. Möchten Sie diesen Tresor verwenden?</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Für diesen Tresor wurde keine Indexdatei gefunden. Bitte führen Sie eine Reparatur durch!</translation>
    </message>
    <message>
        <source>Enter the password again:</source>
        <translation>Geben Sie das Passwort erneut ein:</translation>
    </message>
    <message>
        <source>The vault&apos;s key file cannot be read.</source>
        <translation>Die Schlüsseldatei des Tresors kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The passwords do not match. Do you want to try again?</source>
        <translation>Die Passwörter stimmen nicht überein. Möchten Sie es erneut versuchen?</translation>
    </message>
    <message>
        <source>The vault on the flash drive is not encrypted, so it cannot be used.</source>
        <translation>Der Tresor auf dem USB-Stick ist nicht verschlüsselt und kann daher nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The folder on the flash drive is not a complete vault.</source>
        <translation>Der Ordner auf dem USB-Stick ist kein vollständiger Tresor.</translation>
    </message>
    <message>
        <source>The vault on the flash drive is damaged and cannot be opened.</source>
        <translation>Der Tresor auf dem USB-Stick ist beschädigt und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Ihr Passwort ist nicht korrekt. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Sie haben die maximale Anzahl von Anmeldeversuchen (10) überschritten. Sie müssen 1 Minute warten, bevor Sie sich erneut anmelden können.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Fehler beim Lesen der Dateisystemdatei (Fehler=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Der Tresor auf Ihrem USB-Stick fehlt. Möchten Sie einen neuen erstellen?</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be created.</source>
        <translation>Der Tresorordner %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation type="vanished">%1 ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Dieser Tresor konnte nicht geladen werden. Möglicherweise befindet er sich auf einem anderen Computer, oder die ursprüngliche Tresordatei wurde manuell entfernt. Fehler: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Bitte warten Sie, bis der Suchindex erstellt ist...</translation>
    </message>
    <message>
        <source>%1 must be started from its USB flash drive.</source>
        <translation>%1 muss von seinem USB-Stick aus gestartet werden.</translation>
    </message>
    <message>
        <source>%1 cannot create its private folder for opened files:
%2</source>
        <translation>%1 kann seinen privaten Ordner für geöffnete Dateien nicht erstellen:
%2</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Protokollierung aktiviert. Die Protokolldatei wird hier erstellt:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 wird bereits ausgeführt.</translation>
    </message>
    <message>
        <source>A vault from a previous version was detected.
Please check the Brelwick website for upgrade instructions.</source>
        <translation>Ein Tresor aus einer früheren Version wurde erkannt.
Anleitungen zum Upgrade finden Sie auf der Brelwick-Website.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Anleitung</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Tresorschutz: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1 % belegt)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>auf dem Datenträger frei von</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kann nicht fortfahren, da das verwendete USB-Laufwerk entfernt wurde. Klicken Sie auf OK, um %1 zu beenden</translation>
    </message>
    <message>
        <source>The drive of these opened files was removed, so changes to them can no longer be saved into their vault. Their unencrypted copies are kept here:
%1</source>
        <translation>Das Laufwerk dieser geöffneten Dateien wurde entfernt, daher können Änderungen daran nicht mehr in ihrem Tresor gespeichert werden. Ihre unverschlüsselten Kopien liegen hier:
%1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Tresor beschädigt!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Tresorschaden erkannt. Möchten Sie jetzt versuchen, den Tresor zu reparieren?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Jetzt reparieren</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Später reparieren</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Verwaiste Dateien entfernen</translation>
    </message>
    <message>
        <source>The vault %1 is no longer available, so the batch was stopped before its end.</source>
        <translation>Der Tresor %1 ist nicht mehr verfügbar, daher wurde der Vorgang vor seinem Ende abgebrochen.</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Wird verschlüsselt...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>Die Anwendung kann keine weiteren Dateien hinzufügen, da der Datenträger des Tresors voll ist.</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so the moved files stay where they were.</source>
        <translation>Der Tresor %1 konnte nicht gespeichert werden, daher bleiben die verschobenen Dateien, wo sie waren.</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The changes to [%1] are not yet in the vault: they could not be saved into it. The file opens as you left it, and its changes go into the vault with its next save.</source>
        <translation>Die Änderungen an [%1] sind noch nicht im Tresor: Sie konnten nicht darin gespeichert werden. Die Datei öffnet sich so, wie Sie sie verlassen haben, und ihre Änderungen gelangen beim nächsten Speichern in den Tresor.</translation>
    </message>
    <message>
        <source>The password could not be changed: %1 Your current password is still in force.</source>
        <translation>Das Passwort konnte nicht geändert werden: %1 Ihr bisheriges Passwort bleibt gültig.</translation>
    </message>
    <message>
        <source>the vault list could not be written.</source>
        <translation>die Tresorliste konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>the password hint could not be stored.</source>
        <translation>der Passworthinweis konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>the change could not be recorded on the drive.</source>
        <translation>die Änderung konnte nicht auf dem Laufwerk festgehalten werden.</translation>
    </message>
    <message>
        <source>Your password has been changed, but the key files of these vaults could not be written: %1. Adding them on another computer still needs your previous password.</source>
        <translation>Ihr Passwort wurde geändert, aber die Schlüsseldateien dieser Tresore konnten nicht geschrieben werden: %1. Um sie auf einem anderen Computer hinzuzufügen, ist weiterhin Ihr bisheriges Passwort nötig.</translation>
    </message>
    <message>
        <source>Its files stay on the drive; Add Existing Vault brings it back.</source>
        <translation>Seine Dateien bleiben auf dem Laufwerk; mit „Vorhandenen Tresor hinzufügen“ holen Sie ihn zurück.</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Info</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. Try again, or quit and lose its latest changes?</source>
        <translation>Der Tresor %1 konnte nicht gespeichert werden. Erneut versuchen oder beenden und die letzten Änderungen verlieren?</translation>
    </message>
    <message>
        <source>The list of vaults on this drive does not open these vaults, so they stay closed:
%1</source>
        <translation>Die Tresorliste auf diesem Laufwerk öffnet diese Tresore nicht, daher bleiben sie geschlossen:
%1</translation>
    </message>
    <message>
        <source>The lock file %1 is not a readable file (it may be a folder or a link, or its permissions forbid reading it). Remove it or repair its permissions, then start %2 again.</source>
        <translation>Die Sperrdatei %1 ist keine lesbare Datei (sie kann ein Ordner oder eine Verknüpfung sein, oder ihre Berechtigungen verbieten das Lesen). Entfernen Sie sie oder reparieren Sie ihre Berechtigungen und starten Sie %2 dann erneut.</translation>
    </message>
    <message>
        <source>%1 was started from this drive on the computer &quot;%2&quot; on %3 and has not ended there properly, or still runs there.

Take over? Only do so when %1 no longer runs on &quot;%2&quot;.</source>
        <translation>%1 wurde von diesem Laufwerk auf dem Computer &quot;%2&quot; am %3 gestartet und wurde dort nicht ordnungsgemäß beendet oder läuft dort noch.

Übernehmen? Tun Sie dies nur, wenn %1 auf &quot;%2&quot; nicht mehr läuft.</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>The key files of these vaults still could not be written: %1. Adding them on another computer still needs an earlier password until there is room on their drive.</source>
        <translation>Die Schlüsseldateien dieser Tresore konnten noch immer nicht geschrieben werden: %1. Um sie auf einem anderen Computer hinzuzufügen, ist weiterhin ein früheres Passwort nötig, bis auf ihrem Laufwerk Platz ist.</translation>
    </message>
    <message>
        <source>[%1] cannot be pasted here: it was copied or cut in a vault with another key. Items not pasted: %2.</source>
        <translation>[%1] kann hier nicht eingefügt werden: Es wurde in einem Tresor mit einem anderen Schlüssel kopiert oder ausgeschnitten. Nicht eingefügte Elemente: %2.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1]. Files not extracted: %2.</source>
        <translation>Das Extrahieren wurde bei [%1] abgebrochen. Nicht extrahierte Dateien: %2.</translation>
    </message>
    <message>
        <source>The files cannot be extracted to [%1]: they need %2, but its disk has only %3 free.</source>
        <translation>Die Dateien können nicht nach [%1] extrahiert werden: Sie benötigen %2, auf dem Datenträger sind aber nur %3 frei.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1] because the disk is full. Files not extracted: %2.</source>
        <translation>Das Extrahieren wurde bei [%1] abgebrochen, weil der Datenträger voll ist. Nicht extrahierte Dateien: %2.</translation>
    </message>
    <message>
        <source>The vault holds another item of the same name in the same folder, so [%1] was not extracted. Items not extracted: %2.</source>
        <translation>Der Tresor enthält im selben Ordner ein weiteres Element mit demselben Namen, daher wurde [%1] nicht extrahiert. Nicht extrahierte Elemente: %2.</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: cannot write %2: %3</source>
        <translation>Die Datei [%1] kann nicht geöffnet werden: %2 kann nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: %2</source>
        <translation>Die Datei [%1] kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Elemente werden verschoben...</translation>
    </message>
    <message>
        <source>The drive of the vault %1 was removed, so [%2] was not added. Files not added: %3.</source>
        <translation>Das Laufwerk des Tresors %1 wurde entfernt, daher wurde [%2] nicht hinzugefügt. Nicht hinzugefügte Dateien: %3.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so [%2] was not added. Files not added: %3.</source>
        <translation>Der Tresor %1 konnte nicht gespeichert werden, daher wurde [%2] nicht hinzugefügt. Nicht hinzugefügte Dateien: %3.</translation>
    </message>
    <message>
        <source>Hidden items in the chosen folders were not added: %1.</source>
        <translation>Versteckte Elemente in den gewählten Ordnern wurden nicht hinzugefügt: %1.</translation>
    </message>
    <message>
        <source>Links to folders were not followed: %1.</source>
        <translation>Verknüpfungen zu Ordnern wurden nicht verfolgt: %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>Der Ordner %1 kann nicht erstellt werden
Fehler: %2</translation>
    </message>
    <message>
        <source>The new name must not be empty.</source>
        <translation>Der neue Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The folder %1 lies inside the vault folder %2. Please choose a folder outside every vault.</source>
        <translation>Der Ordner %1 liegt im Tresorordner %2. Bitte wählen Sie einen Ordner außerhalb aller Tresore.</translation>
    </message>
    <message>
        <source>The folder %1 is the settings folder of %2. Please choose another folder.</source>
        <translation>Der Ordner %1 ist der Einstellungsordner von %2. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 holds the settings folder of %2. Please choose another folder.</source>
        <translation>Der Ordner %1 enthält den Einstellungsordner von %2. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.</source>
        <translation>Der Ordner %1 enthält den Tresorordner %2. Bitte wählen Sie einen Ordner, der keinen Tresor enthält.</translation>
    </message>
    <message>
        <source>These folders beside your vaults have the names a restore gives its copies, but nothing proves that a restore left them, so they were kept:
%1
Look through them and remove them yourself when you no longer need them.</source>
        <translation>Diese Ordner neben Ihren Tresoren tragen die Namen, die eine Wiederherstellung ihren Kopien gibt, aber nichts beweist, dass eine Wiederherstellung sie hinterlassen hat; deshalb wurden sie behalten:
%1
Sehen Sie sie durch und entfernen Sie sie selbst, wenn Sie sie nicht mehr benötigen.</translation>
    </message>
    <message>
        <source>These entries of the list of vaults were not opened, and nothing was written for them:
%1</source>
        <translation>Diese Einträge der Tresorliste wurden nicht geöffnet, und für sie wurde nichts geschrieben:
%1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkombinationen</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Einen Ordner nach oben</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Switch between the panes</source>
        <translation>Zwischen den Bereichen wechseln</translation>
    </message>
    <message>
        <source>Context menu of the current item</source>
        <translation>Kontextmenü des aktuellen Elements</translation>
    </message>
    <message>
        <source>a special file (a pipe, a socket or a device)</source>
        <translation>eine Sonderdatei (eine Pipe, ein Socket oder ein Gerät)</translation>
    </message>
    <message>
        <source>a folder that cannot be read</source>
        <translation>ein Ordner, der nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>ein Name, der nicht gespeichert werden kann</translation>
    </message>
    <message>
        <source>changed while it was added</source>
        <translation>während des Hinzufügens geändert</translation>
    </message>
    <message>
        <source>%1 of the chosen items were not added. The details name each one and why.</source>
        <translation>%1 der gewählten Elemente wurden nicht hinzugefügt. Die Details nennen jedes einzelne und den Grund.</translation>
    </message>
    <message>
        <source>The file being added: %1</source>
        <translation>Die hinzuzufügende Datei: %1</translation>
    </message>
    <message>
        <source>Items not added: %1.</source>
        <translation>Nicht hinzugefügte Elemente: %1.</translation>
    </message>
    <message>
        <source>Files opened from your vaults were still open in other programs at the lock. What they saved before is in the vault; what they save now is kept encrypted until you log in.</source>
        <translation>Aus Ihren Tresoren geöffnete Dateien waren beim Sperren noch in anderen Programmen geöffnet. Was sie vorher gespeichert haben, ist im Tresor; was sie jetzt speichern, bleibt verschlüsselt, bis Sie sich anmelden.</translation>
    </message>
    <message>
        <source>The lock stopped a synchronization before it ended; what it had copied is kept. Start it again to finish it.</source>
        <translation>Die Sperre hat eine Synchronisierung vor ihrem Ende angehalten; was sie bereits kopiert hatte, bleibt erhalten. Starten Sie sie erneut, um sie abzuschließen.</translation>
    </message>
    <message>
        <source>These files were open in other programs at the lock:
%1</source>
        <translation>Diese Dateien waren beim Sperren in anderen Programmen geöffnet:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock is now in the vault:
%1</source>
        <translation>Was darin nach dem Sperren gespeichert wurde, ist jetzt im Tresor:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock could not be put into the vault; it is kept and tried again with the next save and at the next login:
%1</source>
        <translation>Was darin nach dem Sperren gespeichert wurde, konnte nicht in den Tresor übernommen werden; es bleibt erhalten und wird beim nächsten Speichern und bei der nächsten Anmeldung erneut versucht:
%1</translation>
    </message>
    <message>
        <source>Your password has been changed, but saves made while the window was locked could not be written again for it; they open with your previous password only.</source>
        <translation>Ihr Passwort wurde geändert, aber was gespeichert wurde, während das Fenster gesperrt war, konnte dafür nicht neu geschrieben werden; es lässt sich nur mit Ihrem bisherigen Passwort öffnen.</translation>
    </message>
    <message>
        <source>Another program changed the same files in this vault at the same time. This program&apos;s versions are kept:
%1</source>
        <translation>Ein anderes Programm hat zur selben Zeit dieselben Dateien in diesem Tresor geändert. Die Versionen dieses Programms bleiben erhalten:
%1</translation>
    </message>
    <message>
        <source>The other program&apos;s versions are kept beside them:
%1</source>
        <translation>Die Versionen des anderen Programms bleiben daneben erhalten:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Sprache wählen]</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mein Tresor</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mein Computer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Hauptsymbolleiste</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Neuer Tresor</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Neuer USB-Stick</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Tresor trennen</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Online-Support...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Datei(en) speichern in</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Vorhandenen Tresor hinzufügen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>In Ordner verschieben...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Frühere Versionen anzeigen</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Zum Startordner</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Daten sichern</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Daten wiederherstellen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Im Finder zeigen</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Tresor sichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>Der Passworthinweis darf nicht mit dem Passwort übereinstimmen</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Bitte verwenden Sie nur englische Zeichen</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Element wird verschoben...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>Verschieben nicht möglich</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Datei wird verschoben...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Datei wird kopiert...</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Ungültiger Klassenname im Archiv.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Hier einen Tresor hinzufügen</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Hier eine Datei hinzufügen oder einen Ordner erstellen</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Meine geschützten Dateien</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Doppelter Elementname.</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Elemente werden verarbeitet...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Element wird kopiert...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>An diesem Ort ist bereits ein Element mit demselben Namen vorhanden. Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nein </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Verschieben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>MorVaneLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Falscher Antwortcode.</translation>
    </message>
</context>
<context>
    <name>MorvaneLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Benutzeranmeldung</translation>
    </message>
    <message>
        <source>Varnel Charger</source>
        <translation>Varnel Charger</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Geben Sie Ihre E-Mail-Adresse ein:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Geben Sie Ihr Passwort ein:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Um Ihr Passwort zurückzusetzen, klicken Sie auf den folgenden Link</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>Ihr Passwort und Ihre E-Mail-Adresse sind nicht korrekt. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>Passwort oder E-Mail-Adresse ist leer. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>Der Cloud-Anmeldedienst ist nicht erreichbar. Bitte überprüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>Maximale Anzahl von Versuchen überschritten. Bitte warten Sie 1 Minute, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>Ihr Passwort oder Ihre E-Mail-Adresse ist nicht korrekt. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>MorvaneRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Welcome to Brelwick!</source>
        <translation>Willkommen bei Brelwick!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Mit diesem Produkt können Sie Ihre wertvollen Dokumente, Fotos und anderen Dateien mit einem Passwort schützen! Mit dem enthaltenen Sicherungsprogramm können Sie Ihre Daten außerdem sichern.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Willkommen beim Assistenten für neue Geräte.

Dieser Assistent führt Sie durch die Einrichtung eines neuen eigenständigen USB-Sticks.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Bitte wählen Sie ein USB-Laufwerk aus der folgenden Liste </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pellmark is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Pellmark lädt Daten herunter und kopiert sie, um Ihren USB-Stick portabel zu machen. Dieser Vorgang kann einige Minuten dauern</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Installationsdateien werden heruntergeladen</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Daten werden auf den USB-Stick kopiert</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Gerät erfolgreich eingerichtet!

Sie können diesen Assistenten jetzt schließen und das Gerät entfernen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - Neuer USB-Stick</translation>
    </message>
    <message>
        <source>This drive is already in use: it holds the settings of %1. Please choose another drive.</source>
        <translation>Dieses Laufwerk wird bereits verwendet: Es enthält die Einstellungen von %1. Bitte wählen Sie ein anderes Laufwerk.</translation>
    </message>
    <message>
        <source>This drive already holds a list of vaults. Please choose another drive.</source>
        <translation>Dieses Laufwerk enthält bereits eine Tresorliste. Bitte wählen Sie ein anderes Laufwerk.</translation>
    </message>
    <message>
        <source>This drive already holds a vault. Please choose another drive.</source>
        <translation>Dieses Laufwerk enthält bereits einen Tresor. Bitte wählen Sie ein anderes Laufwerk.</translation>
    </message>
    <message>
        <source>This drive cannot be written to. Please choose another drive.</source>
        <translation>Auf dieses Laufwerk kann nicht geschrieben werden. Bitte wählen Sie ein anderes Laufwerk.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 cannot be created on the drive.</source>
        <translation>%1 kann auf dem Laufwerk nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The setup files could not be read.</source>
        <translation>Die Installationsdateien konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Writing %1 failed. The drive may be full.</source>
        <translation>Das Schreiben von %1 ist fehlgeschlagen. Das Laufwerk ist möglicherweise voll.</translation>
    </message>
    <message>
        <source>The drive could not be prepared: %1</source>
        <translation>Das Laufwerk konnte nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>Der Ordner %1 kann auf dem Laufwerk nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Unable to write vault structure.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The list of vaults could not be written to the drive.</source>
        <translation>Die Tresorliste konnte nicht auf das Laufwerk geschrieben werden.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written to the drive.</source>
        <translation>Die Schlüsseldatei des neuen Tresors konnte nicht auf das Laufwerk geschrieben werden.</translation>
    </message>
    <message>
        <source>This drive already holds a folder %1 that is not the program&apos;s. Please choose another drive.</source>
        <translation>Dieses Laufwerk enthält bereits einen Ordner %1, der nicht zum Programm gehört. Bitte wählen Sie ein anderes Laufwerk.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Zeitlimits</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Zeitlimit der Anwendung</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Zeitlimit in Minuten:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Zeitlimit deaktiviert</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Ablauf des Passworts</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Ablauf in Tagen:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Löschen von Dateien bestätigen</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Bevorzugte Verschlüsselungsmethode:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 Bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 Bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 Bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 Bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Speicherorte</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Sicherungsoptionen</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Sicherungsort</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Anwendungsdaten</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Eigene Dokumente</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Aufbewahrung von Sicherungen</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Automatische Aufbewahrung von Sicherungen aktivieren</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Anzahl aufbewahrter Sicherungen:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Einbindungsoptionen</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Einbindungsort</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>Mit dieser Option kann der Benutzer das Passwort eines einzelnen Tresors ändern.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Eigenes Passwort für einzelne Tresore ermöglichen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Sie müssen die Anwendung neu starten, damit diese Änderungen wirksam werden</translation>
    </message>
    <message>
        <source>The settings could not be saved. They apply until the application ends.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden. Sie gelten, bis die Anwendung beendet wird.</translation>
    </message>
</context>
<context>
    <name>ProblemReportSender</name>
    <message>
        <source>Sending Report. . .</source>
        <translation>Bericht wird gesendet. . .</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>Fehler beim Senden des Berichts!
%2 (%1)</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>Der Bericht wurde erfolgreich gesendet!</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Bericht senden</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Quit and lose the changes</source>
        <translation>Beenden und die Änderungen verlieren</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReplyGuard</name>
    <message>
        <source>The answer of the server is larger than %1 bytes</source>
        <translation>Die Antwort des Servers ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>The transfer is too slow: it was ended after %1 seconds</source>
        <translation>Die Übertragung ist zu langsam: Sie wurde nach %1 Sekunden beendet</translation>
    </message>
    <message>
        <source>The server did not complete its answer within %1 seconds</source>
        <translation>Der Server hat seine Antwort nicht innerhalb von %1 Sekunden abgeschlossen</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source> - User Login</source>
        <translation> - Benutzeranmeldung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Willkommen beim Wiederherstellungsassistenten.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Dieser Assistent führt Sie durch die Wiederherstellung aktueller Daten aus einer früheren Sicherung.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Bitte wählen Sie den Ort, der aus der Sicherungsdatei wiederhergestellt werden soll, und klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bitte wählen Sie die wiederherzustellende Sicherung aus und klicken Sie auf „Weiter“.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der Schlüssel für die ausgewählte Sicherung ist nicht verfügbar. &lt;/p&gt;&lt;p&gt;Eine Kopie des Schlüssels befindet sich in der Sicherung, ist aber durch ein Passwort geschützt.&lt;/p&gt;&lt;p&gt;Bitte geben Sie das Passwort ein, das beim Erstellen der Sicherung gültig war, und klicken Sie auf „Weiter“.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Passwort:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sie haben ein falsches Passwort eingegeben. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bitte gehen Sie zurück und versuchen Sie es erneut.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn Sie auf „Wiederherstellen“ klicken, werden alle Daten im ausgewählten Tresor durch die Daten aus der Sicherung ersetzt.&lt;/p&gt;&lt;p&gt;Klicken Sie auf „Zurück“, wenn Sie vorher noch etwas ändern möchten.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sicherungsdaten werden wiederhergestellt.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Es sind keine weiteren Sicherungsdateien verfügbar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Daten erfolgreich wiederhergestellt!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Sie können diesen Assistenten jetzt schließen und auf die wiederhergestellten Daten zugreifen.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Wiederherstellungsassistent</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Wählen Sie den wiederherzustellenden Tresor</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Anderer, nicht aufgeführter Tresor</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; in %2 will be replaced.</source>
        <translation>Der Tresor „%1“ in %2 wird ersetzt.</translation>
    </message>
    <message>
        <source>The backup will become a new vault in a folder that you choose.</source>
        <translation>Die Sicherung wird zu einem neuen Tresor in einem Ordner Ihrer Wahl.</translation>
    </message>
    <message>
        <source>There is no vault that the backup could replace.</source>
        <translation>Es gibt keinen Tresor, den die Sicherung ersetzen könnte.</translation>
    </message>
    <message>
        <source>The vault to restore is no longer in the list.</source>
        <translation>Der wiederherzustellende Tresor ist nicht mehr in der Liste.</translation>
    </message>
    <message>
        <source>The backup could not be restored.</source>
        <translation>Die Sicherung konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Bitte wählen Sie den Ordner, in dem der Tresor gespeichert werden soll.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was changed.</source>
        <translation>Die Sicherung konnte nicht vollständig kopiert werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The backup does not hold a vault that opens with its key. Nothing was changed.</source>
        <translation>Die Sicherung enthält keinen Tresor, der sich mit ihrem Schlüssel öffnen lässt. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The files of the vault folder could not be carried over. Nothing was changed.</source>
        <translation>Die Dateien des Tresorordners konnten nicht übernommen werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced. Nothing was changed.</source>
        <translation>Der Tresorordner konnte nicht ersetzt werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened. Nothing was changed.</source>
        <translation>Der wiederhergestellte Tresor konnte nicht geöffnet werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>The chosen folder does not exist.</source>
        <translation>Der gewählte Ordner ist nicht vorhanden.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Vor %n Tag</numerusform>
            <numerusform>Vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup is damaged: %1 cannot be read. Nothing was changed.</source>
        <translation>Die Sicherung ist beschädigt: %1 kann nicht gelesen werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The restore could not be taken back completely. Your previous vault is kept in the folder %1.</source>
        <translation>Die Wiederherstellung konnte nicht vollständig rückgängig gemacht werden. Ihr bisheriger Tresor liegt im Ordner %1.</translation>
    </message>
    <message>
        <source>The restore could not be prepared. Nothing was changed.</source>
        <translation>Die Wiederherstellung konnte nicht vorbereitet werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Your previous vault did not open again in the folder %1. The backup is still in %2.</source>
        <translation>Ihr bisheriger Tresor ließ sich im Ordner %1 nicht wieder öffnen. Die Sicherung liegt weiterhin in %2.</translation>
    </message>
    <message>
        <source>The restore left the folder %1.</source>
        <translation>Die Wiederherstellung hat den Ordner %1 hinterlassen.</translation>
    </message>
    <message>
        <source>&quot;Repair vault&quot; in the vault&apos;s properties or another restore can bring the vault back.</source>
        <translation>„Tresor reparieren“ in den Eigenschaften des Tresors oder eine weitere Wiederherstellung kann den Tresor zurückbringen.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced.</source>
        <translation>Der Tresorordner konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened.</source>
        <translation>Der wiederhergestellte Tresor konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The restored vault could not be saved.</source>
        <translation>Der wiederhergestellte Tresor konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Pellmark - New Version Available</source>
        <translation>Pellmark - Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Pellmark - Updates configuration</source>
        <translation>Pellmark - Update-Einstellungen</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Wie oft möchten Sie nach Updates suchen?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Einmal pro Woche</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Einmal im Monat</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Jetzt nach Updates suchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Vielen Dank, dass Sie %1 verwenden
Sie verwenden %1 %2. Derzeit sind keine Updates verfügbar.
Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Synchronisierung der Dateien jetzt starten.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Es ist %n Datei zu synchronisieren.</numerusform>
            <numerusform>Es sind %n Dateien zu synchronisieren.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VaultIndexRepair</name>
    <message>
        <source>The vault folder %1 cannot be read; nothing was changed.</source>
        <translation>Der Tresorordner %1 kann nicht gelesen werden; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read; nothing was changed.</source>
        <translation>Der Ordner %1 konnte nicht gelesen werden; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>No content files were found in %1; nothing was changed.</source>
        <translation>In %1 wurden keine Inhaltsdateien gefunden; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The vault key does not match its files</source>
        <translation>Der Tresorschlüssel passt nicht zu seinen Dateien</translation>
    </message>
    <message>
        <source>The repaired index could not be saved; the vault&apos;s index files were left as they were.</source>
        <translation>Der reparierte Index konnte nicht gespeichert werden; die Indexdateien des Tresors blieben unverändert.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Die Reparatur wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed.</source>
        <translation>Reparatur abgebrochen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The vault changed while it was being repaired; nothing was changed.</source>
        <translation>Der Tresor wurde während der Reparatur geändert; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Reparatur der Indexdatei beginnt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Items restored from folder indexes: %1
Items restored from content file headers: %2</source>
        <translation>Aus Ordnerindizes wiederhergestellte Elemente: %1
Aus den Köpfen der Inhaltsdateien wiederhergestellte Elemente: %2</translation>
    </message>
</context>
<context>
    <name>ZELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Wählen Sie einen Zielordner:</translation>
    </message>
</context>
<context>
    <name>ZELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Die Datei %1 kann nicht zum Lesen geöffnet werden
Fehler: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Die Datei %1 kann nicht zum Schreiben geöffnet werden
Fehler: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Das ist keine reguläre Datei.</translation>
    </message>
</context>
<context>
    <name>ZELFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Die Datei %1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>Die Datei [%1] ist ungültig und kann nicht geöffnet oder entschlüsselt werden. Sie ist entweder beschädigt, wurde manipuliert oder gehört zu einer anderen Lizenz.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Sie können entweder den Dateiverweis löschen oder prüfen, ob das Laufwerk angeschlossen ist, und es erneut versuchen.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Die Datei [%1] ist gesperrt.
Bitte schließen Sie die Anwendung, die die Datei sperrt, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>Die verschlüsselte Datei existiert nicht.</translation>
    </message>
</context>
<context>
    <name>ZELFileSystem</name>
    <message>
        <source>Invalid current item name.</source>
        <translation>Ungültiger Name des aktuellen Elements.</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>Das Passwort ist nicht korrekt.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be read: the file is damaged or incomplete. It has been left unchanged.</source>
        <translation>Die Liste Ihrer Tresore konnte nicht gelesen werden: Die Datei ist beschädigt oder unvollständig. Sie wurde nicht verändert.</translation>
    </message>
    <message>
        <source>%1: its folder holds the program&apos;s settings</source>
        <translation>%1: sein Ordner enthält die Einstellungen des Programms</translation>
    </message>
    <message>
        <source>%1: the same vault as %2 (the same id)</source>
        <translation>%1: derselbe Tresor wie %2 (dieselbe Kennung)</translation>
    </message>
    <message>
        <source>%1: the same folder as %2</source>
        <translation>%1: derselbe Ordner wie %2</translation>
    </message>
</context>
<context>
    <name>ZELFileWatcher</name>
    <message>
        <source>%1 was changed in the vault while it was open here (by a synchronization or another program). Both versions are kept: your changes are saved beside it as %2, and further saves of the open file go there.</source>
        <translation>%1 wurde im Tresor geändert, während die Datei hier geöffnet war (durch eine Synchronisierung oder ein anderes Programm). Beide Versionen bleiben erhalten: Ihre Änderungen sind daneben als %2 gespeichert, und weitere Speichervorgänge der geöffneten Datei gehen dorthin.</translation>
    </message>
    <message>
        <source>The vault %1 is not available now: its drive or its folder is gone. The changes to %2 are kept in the working copy %3 and go into the vault with the next save once the vault is back.</source>
        <translation>Der Tresor %1 ist jetzt nicht verfügbar: sein Laufwerk oder sein Ordner ist weg. Die Änderungen an %2 bleiben in der Arbeitskopie %3 und gelangen mit dem nächsten Speichern in den Tresor, sobald er wieder da ist.</translation>
    </message>
    <message>
        <source>The vault file of the working copy %1 is no longer there; the changes could not be saved into the vault.</source>
        <translation>Die Tresordatei der Arbeitskopie %1 ist nicht mehr vorhanden; die Änderungen konnten nicht im Tresor gespeichert werden.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation type="vanished">Der Tresor %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into their vaults. The unencrypted copies are kept here:
%1</source>
        <translation>Änderungen an diesen Dateien konnten nicht in ihren Tresoren gespeichert werden. Die unverschlüsselten Kopien liegen hier:
%1</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: the vault %2 could not be saved.</source>
        <translation type="vanished">Die Änderungen an %1 konnten nicht im Tresor gespeichert werden: Der Tresor %2 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: %2</source>
        <translation>Die Änderungen an %1 konnten nicht im Tresor gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>ZELItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Ordnerinformationen werden aktualisiert</translation>
    </message>
</context>
<context>
    <name>ZELProblemReport</name>
    <message>
        <source>A problem occured during the execution of this application.</source>
        <translation>Bei der Ausführung dieses Programms ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Please click Ok to report this problem or Cancel to quit.</source>
        <translation>Klicken Sie auf OK, um dieses Problem zu melden, oder auf Abbrechen, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>If you have this same problem more often and can tell us</source>
        <translation>Wenn dieses Problem öfter auftritt und Sie uns sagen können,</translation>
    </message>
    <message>
        <source>how to reproduce it, please contact %5</source>
        <translation>wie es sich hervorrufen lässt, wenden Sie sich bitte an %5</translation>
    </message>
    <message>
        <source>Please download the latest beta from our download page and verify</source>
        <translation>Bitte laden Sie die neueste Beta von unserer Download-Seite herunter und prüfen Sie,</translation>
    </message>
    <message>
        <source>if the problem is still in the latest beta. The download link for</source>
        <translation>ob das Problem auch in der neuesten Beta auftritt. Der Download-Link für</translation>
    </message>
    <message>
        <source>beta releases is at the bottom of the download page.</source>
        <translation>Beta-Versionen steht unten auf der Download-Seite.</translation>
    </message>
    <message>
        <source>Problem data:</source>
        <translation>Problemdaten:</translation>
    </message>
    <message>
        <source>Filename: %1 (%2)</source>
        <translation>Dateiname: %1 (%2)</translation>
    </message>
    <message>
        <source>Function: %3 condition %4</source>
        <translation>Funktion: %3 Bedingung %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Ein Problem ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>ZELProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Wird verschlüsselt...</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Geschätzte Restzeit: 0,00 Minuten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Geschätzte Restzeit:</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <translation>
            <numerusform>Sekunde</numerusform>
            <numerusform>Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>Stunde</numerusform>
            <numerusform>Stunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZELPromisedMimeData</name>
    <message>
        <source>The items cannot be handed to the other program: their decrypted copies need %1, but the private folder for them, %2, has only %3 free.</source>
        <translation>Die Elemente können dem anderen Programm nicht übergeben werden: Ihre entschlüsselten Kopien benötigen %1, im privaten Ordner dafür, %2, sind aber nur %3 frei.</translation>
    </message>
</context>
<context>
    <name>ZELSync</name>
    <message>
        <source>Sync failed: the vault %1 is not available, its drive or its folder is gone</source>
        <translation>Synchronisierung fehlgeschlagen: Der Tresor %1 ist nicht verfügbar, sein Laufwerk oder sein Ordner ist weg</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Synchronisierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>Sync failed: the vault is not open</source>
        <translation>Synchronisierung fehlgeschlagen: Der Tresor ist nicht geöffnet</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Keine Synchronisierungspartner festgelegt.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Skipped %1: the folder holds the vault or lies inside it</source>
        <translation>%1 übersprungen: Der Ordner enthält den Tresor oder liegt in ihm</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Die Synchronisierungsstatusdatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Synchronisierung fehlgeschlagen: Der Partner ist nicht vorhanden</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Skipped %1: the path leads outside the synchronized folder</source>
        <translation>%1 übersprungen: Der Pfad führt aus dem synchronisierten Ordner heraus</translation>
    </message>
    <message>
        <source>Skipped %1: a folder of that name is in the vault</source>
        <translation>%1 übersprungen: Im Tresor befindet sich ein Ordner mit diesem Namen</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Die Synchronisierungsstatusdatei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read (error %2).</source>
        <translation>Der Tresorordner %1 kann nicht gelesen werden (Fehler %2).</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on a disk</source>
        <translation>%1 übersprungen: Der Name kann auf einem Datenträger nicht verwendet werden</translation>
    </message>
    <message>
        <source>Not synchronized, the names differ only in letter case: %1</source>
        <translation>Nicht synchronisiert, die Namen unterscheiden sich nur in der Groß-/Kleinschreibung: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on this disk</source>
        <translation>%1 übersprungen: Der Name kann auf diesem Datenträger nicht verwendet werden</translation>
    </message>
    <message>
        <source>Skipped %1: its modification time is not valid</source>
        <translation>%1 übersprungen: Seine Änderungszeit ist ungültig</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be stored in a vault</source>
        <translation>%1 übersprungen: Der Name kann nicht in einem Tresor gespeichert werden</translation>
    </message>
    <message>
        <source>Skipped %1: it changed on both sides and could not be renamed</source>
        <translation>%1 übersprungen: Es wurde auf beiden Seiten geändert und konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Changed on both sides: the disk&apos;s version of %1 is kept as %2</source>
        <translation>Auf beiden Seiten geändert: Die Version von %1 auf dem Datenträger wird als %2 behalten</translation>
    </message>
    <message>
        <source>Changed on both sides: the vault&apos;s version of %1 is kept as %2</source>
        <translation>Auf beiden Seiten geändert: Die Version von %1 im Tresor wird als %2 behalten</translation>
    </message>
    <message>
        <source>The last synchronization was not completed: nothing is deleted this time, missing files are copied again</source>
        <translation>Die letzte Synchronisierung wurde nicht abgeschlossen: Diesmal wird nichts gelöscht, fehlende Dateien werden erneut kopiert</translation>
    </message>
    <message>
        <source>Skipped, larger than 4 GiB, which this disk cannot hold: %1</source>
        <translation>Übersprungen, größer als 4 GiB, was dieser Datenträger nicht aufnehmen kann: %1</translation>
    </message>
    <message>
        <source>Sync failed: the files copied to the disk could not be written</source>
        <translation>Synchronisierung fehlgeschlagen: Die auf den Datenträger kopierten Dateien konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Sync failed: the vault could not be saved</source>
        <translation>Synchronisierung fehlgeschlagen: Der Tresor konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Synchronisierung auf %1 beginnt: %2 mit %3</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Prüfung auf %1 beginnt: %2 mit %3</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>%1 wird aus dem Tresor auf die Festplatte kopiert: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>%1 wird von der Festplatte in den Tresor kopiert: %2</translation>
    </message>
    <message>
        <source>Skipped, links are not followed: %1</source>
        <translation>Übersprungen, Verknüpfungen werden nicht verfolgt: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the folder cannot be read</source>
        <translation>%1 übersprungen: Der Ordner kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Skipped %1: it is not a regular file or folder</source>
        <translation>%1 übersprungen: Es ist weder eine gewöhnliche Datei noch ein Ordner</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied</source>
        <translation>%1 übersprungen: Die Datei hat sich während des Kopierens geändert</translation>
    </message>
    <message>
        <source>Skipped %1: its content in the vault is damaged or missing</source>
        <translation>%1 übersprungen: Ihr Inhalt im Tresor ist beschädigt oder fehlt</translation>
    </message>
    <message>
        <source>Skipped %1: it cannot be read (%2)</source>
        <translation>%1 übersprungen: Die Datei kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>Skipped %1: it or its folder was removed from the disk during the run</source>
        <translation>%1 übersprungen: Die Datei oder ihr Ordner wurde während des Laufs vom Datenträger entfernt</translation>
    </message>
</context>
<context>
    <name>ZELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Fortschritt der Synchronisierung:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisierung</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Tresor %1 von %2 wird synchronisiert</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Es wurden keine Elemente synchronisiert</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Die Synchronisierung wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Die Reparatur wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors. See the log for details.</source>
        <translation>Die Synchronisierung wurde mit Fehlern beendet. Einzelheiten finden Sie im Protokoll.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Löschen von Dateien bestätigen</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Die unten aufgeführte Datei wird endgültig gelöscht. Möchten Sie fortfahren?
Wenn Sie fortfahren, können Sie diese Datei nicht wiederherstellen.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Nicht löschen</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Auswahl merken und nicht mehr fragen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ZELUpdateCheck</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Es wird nach Updates gesucht... bitte warten</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Neue Version verfügbar</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Update-Einstellungen</translation>
    </message>
</context>
<context>
    <name>ZELUpdateDownload</name>
    <message>
        <source>Downloading the update...              </source>
        <translation>Das Update wird heruntergeladen...              </translation>
    </message>
    <message>
        <source>there is no private temporary folder</source>
        <translation>es gibt keinen privaten temporären Ordner</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>kein gültiger Dateiname</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Es werden nur https-Adressen akzeptiert: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>the signature is too large</source>
        <translation>die Signatur ist zu groß</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zu viele Weiterleitungen</translation>
    </message>
    <message>
        <source>Redirect to an address that is not https refused: %1</source>
        <translation>Weiterleitung zu einer Adresse ohne https abgelehnt: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 %2</source>
        <translation>Unerwartete Antwort %1 %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Die Signatur konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Die Installation ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Die Anwendung konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Die Anwendung installiert jetzt das Update und startet neu.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Das Update-Programm konnte die Berechtigungen nicht setzen.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Das Update-Programm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The update offers version %1, which is older than the running version %2. It is not installed.</source>
        <translation>Das Update bietet Version %1 an, die älter ist als die laufende Version %2. Es wird nicht installiert.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ZelFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Ordnername:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Anzahl der Dateien:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Belegter Speicherplatz:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Vollständiger Pfad:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ZelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Tresorversion:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Verschlüsselungsart:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Anzahl der Dateien:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Belegter Speicherplatz:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Vollständiger physischer Pfad:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Tresorpasswort festlegen</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Tresor reparieren</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synchronisierungspartner:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokaler Ordner</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Tresorordner</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The folder %1 cannot be synchronised with this vault: it holds the vault&apos;s own files or lies among them.</source>
        <translation>Der Ordner %1 kann nicht mit diesem Tresor synchronisiert werden: Er enthält die eigenen Dateien des Tresors oder liegt zwischen ihnen.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Wählen Sie einen Ordner für die Synchronisierung:</translation>
    </message>
    <message>
        <source>The vault&apos;s key could not be confirmed on its index file. The vault password was not set.</source>
        <translation>Der Schlüssel des Tresors konnte anhand seiner Indexdatei nicht bestätigt werden. Das Tresorpasswort wurde nicht festgelegt.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Geben Sie ein neues Passwort zum Verschlüsseln des Schlüssels ein:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Bitte versuchen Sie es erneut und geben Sie ein Passwort ein</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be read. The vault password was not set.</source>
        <translation>Die Schlüsseldatei des Tresors konnte nicht gelesen werden. Das Tresorpasswort wurde nicht festgelegt.</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be written. The vault password was not set.</source>
        <translation>Die Schlüsseldatei des Tresors konnte nicht geschrieben werden. Das Tresorpasswort wurde nicht festgelegt.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Möchten Sie den Tresor auf die neueste Version aktualisieren?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded; it keeps its format.</source>
        <translation>Der Tresor konnte nicht aktualisiert werden; er behält sein bisheriges Format.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Reparaturfortschritt</translation>
    </message>
</context>
<context>
    <name>morvane_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Endbenutzer-Lizenzvertrag</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Bitte lesen Sie den folgenden Lizenzvertrag sorgfältig durch</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;
&lt;p&gt;&lt;b&gt;BRELWICK END USER LICENSE AGREEMENT (PROVISIONAL TEXT)&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;This provisional agreement stands in for the final licence terms, which the publisher will supply. It is an agreement between you and the publisher of Brelwick (the &quot;Software&quot;) for the copy of the Software on this drive.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Use.&lt;/b&gt; You may use the Software on any computer to which you attach the drive that carries it, to keep your own files in encrypted vaults.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Your data.&lt;/b&gt; The Software encrypts your files with your password. Nobody, including the publisher, can recover your files without it. Keep your password safe and keep backups of your vaults.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Restrictions.&lt;/b&gt; You may not sell, rent or sublicense the Software, or remove its notices.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;
&lt;p&gt;&lt;b&gt;BRELWICK ENDBENUTZER-LIZENZVERTRAG (VORLÄUFIGER TEXT)&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Dieser vorläufige Vertrag steht für die endgültigen Lizenzbedingungen, die der Herausgeber bereitstellen wird. Er ist ein Vertrag zwischen Ihnen und dem Herausgeber von Brelwick (die „Software“) über die Kopie der Software auf diesem Laufwerk.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Nutzung.&lt;/b&gt; Sie dürfen die Software auf jedem Computer verwenden, an den Sie das Laufwerk mit der Software anschließen, um Ihre eigenen Dateien in verschlüsselten Tresoren aufzubewahren.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Ihre Daten.&lt;/b&gt; Die Software verschlüsselt Ihre Dateien mit Ihrem Passwort. Ohne dieses Passwort kann niemand, auch nicht der Herausgeber, Ihre Dateien wiederherstellen. Bewahren Sie Ihr Passwort sicher auf und legen Sie Sicherungen Ihrer Tresore an.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Einschränkungen.&lt;/b&gt; Sie dürfen die Software weder verkaufen, vermieten noch unterlizenzieren und ihre Hinweise nicht entfernen.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;
&lt;p&gt;&lt;b&gt;4. Updates and network use.&lt;/b&gt; The Software may check for updates and may send a problem report only when you agree to it. Your passwords and keys are never sent.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. No warranty.&lt;/b&gt; The Software is provided &quot;as is&quot;, without warranty of any kind, to the extent the law allows.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Limitation of liability.&lt;/b&gt; To the extent the law allows, the publisher is not liable for any loss of data or other damage arising from the use of the Software.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;7. Privacy.&lt;/b&gt; How the publisher handles personal information is described in its Privacy Statement.&lt;/p&gt;
&lt;p&gt;By ticking the box below you confirm that you have read and agree to this agreement.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;
&lt;p&gt;&lt;b&gt;4. Updates und Netzwerknutzung.&lt;/b&gt; Die Software kann nach Updates suchen und sendet einen Problembericht nur mit Ihrer Zustimmung. Ihre Passwörter und Schlüssel werden niemals gesendet.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Keine Gewährleistung.&lt;/b&gt; Die Software wird, soweit gesetzlich zulässig, „wie besehen“ und ohne jegliche Gewährleistung bereitgestellt.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Haftungsbeschränkung.&lt;/b&gt; Soweit gesetzlich zulässig, haftet der Herausgeber nicht für Datenverluste oder andere Schäden, die aus der Nutzung der Software entstehen.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;7. Datenschutz.&lt;/b&gt; Wie der Herausgeber mit personenbezogenen Daten umgeht, ist in seiner Datenschutzerklärung beschrieben.&lt;/p&gt;
&lt;p&gt;Indem Sie das Kästchen unten ankreuzen, bestätigen Sie, dass Sie diesen Vertrag gelesen haben und ihm zustimmen.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>Ich habe Folgendes gelesen und stimme zu: Lizenzvertrag und </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Datenschutzerklärung</translation>
    </message>
</context>
<context>
    <name>morvane_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 Möglichkeiten, Ihre Dateien zu schützen</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Dateien in das Hauptfenster ziehen und dort ablegen</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Dateien kopieren und in das Hauptfenster einfügen</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Strg+C / Strg+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Auf die Schaltfläche „Dateien hinzufügen“ klicken, um Dateien zu suchen und hinzuzufügen</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Mit „Daten sichern“ Ihre Daten vor Verlust schützen</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
</TS>
