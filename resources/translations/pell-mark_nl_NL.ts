<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>privacy statement</source>
        <translation>privacyverklaring</translation>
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
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Voer uw huidige wachtwoord in:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Voer uw nieuwe wachtwoord in:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Voer uw nieuwe wachtwoord opnieuw in:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Hier kunt u een wachtwoordhint typen die u helpt uw wachtwoord te onthouden.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Kies een woord of zin die duidelijk genoeg is om u eraan te herinneren, maar vaag genoeg&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;dat niemand uw wachtwoord kan raden.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Bijvoorbeeld: als uw wachtwoord &amp;quot;SilverHarbour&amp;quot; is, kan uw hint &amp;quot;boten&amp;quot; zijn.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Wachtwoordsterkte:</translation>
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
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>Weet u zeker dat u het bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Deze vraag niet meer stellen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?</source>
        <translation>Weet u zeker dat u de map wilt verwijderen?</translation>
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
        <translation>Wachtwoord maken</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Maak uw wachtwoord:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bevestig uw wachtwoord:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Hier kunt u een wachtwoordhint typen die u helpt uw wachtwoord te onthouden.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Kies een woord of zin die duidelijk genoeg is om u eraan te herinneren, maar vaag genoeg&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;dat niemand uw wachtwoord kan raden.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Bijvoorbeeld: als uw wachtwoord &amp;quot;SilverHarbour&amp;quot; is, kan uw hint &amp;quot;boten&amp;quot; zijn.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Wachtwoordsterkte:</translation>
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
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>0 kB</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 kB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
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
        <translation>Geen ruimte meer op het apparaat</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Schijfquotum overschreden</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Bewerking niet toegestaan</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Bestandsnaam te lang</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Invoer-/uitvoerfout</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Verplaatsen naar een ander apparaat is niet mogelijk</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Geen map</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is een map</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel geopende bestanden</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Er is een time-out opgetreden bij de verbinding met de externe server</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Alleen https-adressen worden geaccepteerd: %1</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Uw %1-wachtwoord is verlopen. Het wordt aanbevolen uw wachtwoord regelmatig te wijzigen voor de hoogste beveiliging. Wilt u het nu wijzigen?</translation>
    </message>
    <message>
        <source>This app is running on a Ravelin device and is in read-only mode.</source>
        <translation>Deze app draait op een Ravelin-apparaat en is alleen-lezen.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Hier kunnen geen bestanden worden toegevoegd.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Te versleutelen bestanden selecteren</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Versleutelen</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>De bestandsnaam %1 bevat tekens die niet op alle platforms zijn toegestaan.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 bevat al een bestand met de naam &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. Wilt u het bestaande bestand vervangen?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Het geselecteerde bestand kan niet worden versleuteld. Mogelijk staat het bestandssysteem van de USB-stick dit niet toe, of is het station vol.</translation>
    </message>
    <message>
        <source>This app is running on an Varnel Charger and is in read-only mode.</source>
        <translation>Deze app draait op een Varnel Charger en is alleen-lezen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Bestand kopiëren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Item kopiëren...</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Er staat op deze locatie al een bestand met dezelfde naam. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>De kluis %1 kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Waiting for another program that is saving the vault %1 ...</source>
        <translation>Wachten op een ander programma dat de kluis %1 opslaat ...</translation>
    </message>
    <message>
        <source>Waiting for the vault %1 to finish saving ...</source>
        <translation>Wachten tot het opslaan van de kluis %1 klaar is ...</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Voer een naam in voor de nieuwe map:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Kan de map &apos;%1&apos; niet maken</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>U kunt hier geen map maken.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>De map %1 bevat tekens die niet op alle platforms zijn toegestaan.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Er bestaat al een map met de opgegeven naam. Geef een andere mapnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Voer een nieuwe naam in:                                        </translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>De bestandsnaamextensie wordt gewijzigd. Wilt u de naam echt wijzigen?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Er bestaat al een item met de opgegeven naam. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>Sommige bestanden van de kluis %1 kunnen niet uit %2 worden verwijderd.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>U hebt ervoor gekozen de kluis [%1] te verwijderen. Alle bestanden in deze kluis worden ook verwijderd. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Weet u zeker dat u de geselecteerde items wilt verwijderen?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Weet u zeker dat u de geselecteerde map wilt verwijderen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Het geselecteerde item is geen map.</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Kies een map waarin de bestanden worden uitgepakt:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>De bestandsnaam %1 bevat tekens die niet op alle platforms zijn toegestaan en kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 kan enkele van de geselecteerde items niet uitpakken.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kan in uw pad geen map maken.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>De map bevat al een bestand &apos;%1&apos;. Wilt u het bestaande bestand vervangen?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Ontsleutelen...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Bestandsverwijzing verwijderen</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>De geselecteerde bestanden zijn uitgepakt naar: [%1]</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>de kluismap bestaat niet</translation>
    </message>
    <message>
        <source>the backup folder could not be written</source>
        <translation>er kon niet naar de back-upmap worden geschreven</translation>
    </message>
    <message>
        <source>a file could not be copied (the backup disk may be full)</source>
        <translation>een bestand kon niet worden gekopieerd (de back-upschijf is mogelijk vol)</translation>
    </message>
    <message>
        <source>no random data was available for the backup header</source>
        <translation>er waren geen willekeurige gegevens beschikbaar voor de back-upheader</translation>
    </message>
    <message>
        <source>the backup folder exists already</source>
        <translation>de back-upmap bestaat al</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fout %1</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Er valt niets te back-uppen, want uw kluis bevat geen gegevens.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>De kluis %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it was not backed up.</source>
        <translation>De kluis %1 kan niet worden opgeslagen, daarom is er geen back-up van gemaakt.</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed: %2.</source>
        <translation>De back-up van de kluis %1 is mislukt: %2.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Back-up maken...</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>de kluis is gewijzigd tijdens het kopiëren</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Back-up voltooid.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Er staat geen back-upbestand op de back-uplocatie</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved.</source>
        <translation>De lijst met kluizen kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Lijst met te synchroniseren bestanden ophalen...</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opties</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Mapeigenschappen</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Kluiseigenschappen</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>De toepassing kan het bestand niet hernoemen</translation>
    </message>
    <message>
        <source>A file or folder cannot be copied or moved onto itself or into itself.</source>
        <translation>Een bestand of map kan niet naar of in zichzelf worden gekopieerd of verplaatst.</translation>
    </message>
    <message>
        <source>This vault is unlocked with the cloud account, which is not available in this version.</source>
        <translation>Deze kluis wordt ontgrendeld met het cloudaccount, dat in deze versie niet beschikbaar is.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Dat is niet het juiste wachtwoord voor deze kluis. Wilt u het opnieuw proberen?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nee </translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Deze kluis kan niet worden geladen. Mogelijk staat hij op een andere computer, of is het oorspronkelijke kluisbestand handmatig verwijderd.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Kluis laden</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>De locatie van de kluis is bereikbaar, maar de kluis kan niet worden geladen. Wilt u proberen de kluis te herstellen?</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: its name or the name of a folder or vault above it cannot be used on this computer.</source>
        <translation>Het bestand [%1] kan niet worden geopend: de naam ervan of de naam van een bovenliggende map of kluis kan op deze computer niet worden gebruikt.</translation>
    </message>
    <message>
        <source>The folder for the working copy of [%1] cannot be created.</source>
        <translation>De map voor de werkkopie van [%1] kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Dit bestand is al geopend of in gebruik.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Sluit de toepassing die het bestand vergrendelt en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>Het bestand [%1] is ongeldig en kan niet worden geopend of ontsleuteld. Het is beschadigd, er is mee geknoeid of het hoort bij een andere licentie.</translation>
    </message>
    <message>
        <source>Do you want to delete it from your vault?</source>
        <translation>Wilt u het uit uw kluis verwijderen?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened.</source>
        <translation>Het document [%1] kan niet worden geopend.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Er is geen standaardtoepassing ingesteld om het document [%1] te openen</translation>
    </message>
    <message>
        <source>Choose application...</source>
        <translation>Toepassing kiezen...</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>Toepassingsbestanden (*.desktop)</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Het ingevoerde huidige wachtwoord is ongeldig. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The password of the vault %1 could not be changed: its key file could not be written. Its current password is still in force.</source>
        <translation>Het wachtwoord van de kluis %1 kan niet worden gewijzigd: het sleutelbestand ervan kan niet worden geschreven. Het huidige wachtwoord blijft van kracht.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Selecteer een locatie voor de nieuwe kluis:</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault. A vault name must not be empty or contain the character &quot;|&quot;.</source>
        <translation>De naam &apos;%1&apos; kan niet voor een kluis worden gebruikt. Een kluisnaam mag niet leeg zijn en mag het teken &apos;|&apos; niet bevatten.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>De map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Er bestaat al een kluis met de opgegeven naam. Geef een andere kluisnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The folder %1 already contains a vault. Please choose another folder.</source>
        <translation>De map %1 bevat al een kluis. Kies een andere map.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Dit programma kan niet verdergaan.</translation>
    </message>
    <message>
        <source>The new vault could not be written to %1, so it was not created.</source>
        <translation>De nieuwe kluis kan niet naar %1 worden geschreven en is daarom niet gemaakt.</translation>
    </message>
    <message>
        <source>The vault in %1 is damaged: its version file cannot be read.</source>
        <translation>De kluis in %1 is beschadigd: het versiebestand ervan kan niet worden gelezen.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Er bestaat al een kluis met de opgegeven naam. Geef een andere kluisnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.</source>
        <translation> - Er bestaat al een kluis met dezelfde naam.</translation>
    </message>
    <message>
        <source> - This vault name cannot be used on this computer.</source>
        <translation> - Deze kluisnaam kan op deze computer niet worden gebruikt.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>Voer een nieuwe naam in</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault.</source>
        <translation>De naam &apos;%1&apos; kan niet voor een kluis worden gebruikt.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Voer uw wachtwoord in om de kluis te ontgrendelen:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Probeer het opnieuw en voer een wachtwoord in</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read, so the vault cannot be added.</source>
        <translation>Het sleutelbestand van deze kluis kan niet worden gelezen, daarom kan de kluis niet worden toegevoegd.</translation>
    </message>
    <message>
        <source>The vault in this folder is not encrypted, so it cannot be added.</source>
        <translation>De kluis in deze map is niet versleuteld en kan daarom niet worden toegevoegd.</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>De geselecteerde map bevat geen kluis.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Kies de map van uw bestaande kluis of kluizen:</translation>
    </message>
    <message>
        <source>The vault in %1 could not be loaded, so it was not added.</source>
        <translation>De kluis in %1 kan niet worden geladen en is daarom niet toegevoegd.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Kan deze kluis niet toevoegen. De fout is: %1</translation>
    </message>
    <message>
        <source>The version file of the vault in %1 cannot be read.</source>
        <translation>Het versiebestand van de kluis in %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Weet u zeker dat u de geselecteerde kluis wilt verwijderen?</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into the vault %1, so it stays in the list:
%2</source>
        <translation>Wijzigingen in deze bestanden kunnen niet in de kluis %1 worden opgeslagen, daarom blijft hij in de lijst:
%2</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it stays in the list with its changes.</source>
        <translation>De kluis %1 kan niet worden opgeslagen, daarom blijft hij met zijn wijzigingen in de lijst.</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Het geselecteerde item is geen kluis.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Wachtwoordhint</translation>
    </message>
    <message>
        <source>The application %1 could not be started.</source>
        <translation>De toepassing %1 kan niet worden gestart.</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Wachtwoord maken</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 kan niet verdergaan, omdat er al een kluis op de USB-stick staat. Verwijder deze en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Er staat al een kluis op de USB-stick. Wilt u die kluis gebruiken?</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Er is geen indexbestand voor deze kluis gevonden. Voer een herstel uit!</translation>
    </message>
    <message>
        <source>Enter the password again:</source>
        <translation>Voer het wachtwoord opnieuw in:</translation>
    </message>
    <message>
        <source>The vault&apos;s key file cannot be read.</source>
        <translation>Het sleutelbestand van de kluis kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The passwords do not match. Do you want to try again?</source>
        <translation>De wachtwoorden komen niet overeen. Wilt u het opnieuw proberen?</translation>
    </message>
    <message>
        <source>The vault on the flash drive is not encrypted, so it cannot be used.</source>
        <translation>De kluis op de USB-stick is niet versleuteld en kan daarom niet worden gebruikt.</translation>
    </message>
    <message>
        <source>The folder on the flash drive is not a complete vault.</source>
        <translation>De map op de USB-stick is geen volledige kluis.</translation>
    </message>
    <message>
        <source>The vault on the flash drive is damaged and cannot be opened.</source>
        <translation>De kluis op de USB-stick is beschadigd en kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Uw wachtwoord is onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>U hebt het maximale aantal (10) aanmeldpogingen overschreden. U moet 1 minuut wachten voordat u zich opnieuw kunt aanmelden.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Fout bij het lezen van het bestandssystemenbestand (fout=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>De kluis op uw USB-stick ontbreekt. Wilt u een nieuwe maken?</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be created.</source>
        <translation>De kluismap %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation type="vanished">%1 is in deze versie niet beschikbaar.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Deze kluis kan niet worden geladen. Mogelijk staat hij op een andere computer, of is het oorspronkelijke kluisbestand handmatig verwijderd. De fout is: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Wacht tot de zoekindex is opgebouwd...</translation>
    </message>
    <message>
        <source>%1 must be started from its USB flash drive.</source>
        <translation>%1 moet vanaf de eigen USB-stick worden gestart.</translation>
    </message>
    <message>
        <source>%1 cannot create its private folder for opened files:
%2</source>
        <translation>%1 kan de eigen privémap voor geopende bestanden niet maken:
%2</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Logboek ingeschakeld. Het logbestand wordt hier gemaakt:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 is al actief.</translation>
    </message>
    <message>
        <source>A vault from a previous version was detected.
Please check the Brelwick website for upgrade instructions.</source>
        <translation>Er is een kluis van een eerdere versie gevonden.
Raadpleeg de website van Brelwick voor instructies voor de upgrade.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Licentieovereenkomst voor eindgebruikers</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Zo werkt het</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, kluisbeveiliging: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% gebruikt)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>vrij op schijf van</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kan niet verdergaan, omdat het gebruikte USB-station is verwijderd. Klik op OK om %1 af te sluiten</translation>
    </message>
    <message>
        <source>The drive of these opened files was removed, so changes to them can no longer be saved into their vault. Their unencrypted copies are kept here:
%1</source>
        <translation>Het station van deze geopende bestanden is verwijderd, daarom kunnen wijzigingen niet meer in hun kluis worden opgeslagen. De onversleutelde kopieën worden hier bewaard:
%1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Kluis beschadigd!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Er is schade aan de kluis gevonden. Wilt u nu proberen de kluis te herstellen?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Nu herstellen</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Later herstellen</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Verweesde bestanden verwijderen</translation>
    </message>
    <message>
        <source>The vault %1 is no longer available, so the batch was stopped before its end.</source>
        <translation>De kluis %1 is niet meer beschikbaar, daarom is de bewerking voortijdig gestopt.</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Versleutelen...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>De toepassing kan geen bestanden meer toevoegen, omdat de schijf van de kluis vol is.</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja op alles</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so the moved files stay where they were.</source>
        <translation>De kluis %1 kan niet worden opgeslagen, daarom blijven de verplaatste bestanden waar ze waren.</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Probeer het opnieuw</translation>
    </message>
    <message>
        <source>The changes to [%1] are not yet in the vault: they could not be saved into it. The file opens as you left it, and its changes go into the vault with its next save.</source>
        <translation>De wijzigingen in [%1] staan nog niet in de kluis: ze konden er niet in worden opgeslagen. Het bestand wordt geopend zoals u het hebt achtergelaten, en de wijzigingen gaan bij de volgende keer opslaan naar de kluis.</translation>
    </message>
    <message>
        <source>The password could not be changed: %1 Your current password is still in force.</source>
        <translation>Het wachtwoord kan niet worden gewijzigd: %1 Uw huidige wachtwoord blijft geldig.</translation>
    </message>
    <message>
        <source>the vault list could not be written.</source>
        <translation>de lijst met kluizen kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>the password hint could not be stored.</source>
        <translation>de wachtwoordhint kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>the change could not be recorded on the drive.</source>
        <translation>de wijziging kan niet op het station worden vastgelegd.</translation>
    </message>
    <message>
        <source>Your password has been changed, but the key files of these vaults could not be written: %1. Adding them on another computer still needs your previous password.</source>
        <translation>Uw wachtwoord is gewijzigd, maar de sleutelbestanden van deze kluizen konden niet worden geschreven: %1. Om ze op een andere computer toe te voegen, is nog steeds uw vorige wachtwoord nodig.</translation>
    </message>
    <message>
        <source>Its files stay on the drive; Add Existing Vault brings it back.</source>
        <translation>De bestanden blijven op het station staan; met &apos;Bestaande kluis toevoegen&apos; haalt u de kluis terug.</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Info</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. Try again, or quit and lose its latest changes?</source>
        <translation>De kluis %1 kan niet worden opgeslagen. Opnieuw proberen, of afsluiten en de laatste wijzigingen verliezen?</translation>
    </message>
    <message>
        <source>The list of vaults on this drive does not open these vaults, so they stay closed:
%1</source>
        <translation>De lijst met kluizen op dit station opent deze kluizen niet, daarom blijven ze gesloten:
%1</translation>
    </message>
    <message>
        <source>The lock file %1 is not a readable file (it may be a folder or a link, or its permissions forbid reading it). Remove it or repair its permissions, then start %2 again.</source>
        <translation>Het vergrendelingsbestand %1 is geen leesbaar bestand (het kan een map of een koppeling zijn, of de rechten verbieden het lezen). Verwijder het of herstel de rechten en start %2 daarna opnieuw.</translation>
    </message>
    <message>
        <source>%1 was started from this drive on the computer &quot;%2&quot; on %3 and has not ended there properly, or still runs there.

Take over? Only do so when %1 no longer runs on &quot;%2&quot;.</source>
        <translation>%1 is vanaf dit station gestart op de computer &quot;%2&quot; op %3 en is daar niet correct afgesloten, of draait daar nog.

Overnemen? Doe dit alleen als %1 niet meer draait op &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Overnemen</translation>
    </message>
    <message>
        <source>The key files of these vaults still could not be written: %1. Adding them on another computer still needs an earlier password until there is room on their drive.</source>
        <translation>De sleutelbestanden van deze kluizen konden nog steeds niet worden geschreven: %1. Om ze op een andere computer toe te voegen is nog een eerder wachtwoord nodig, totdat er ruimte is op hun schijf.</translation>
    </message>
    <message>
        <source>[%1] cannot be pasted here: it was copied or cut in a vault with another key. Items not pasted: %2.</source>
        <translation>[%1] kan hier niet worden geplakt: het is gekopieerd of geknipt in een kluis met een andere sleutel. Niet geplakte items: %2.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1]. Files not extracted: %2.</source>
        <translation>Het uitpakken is gestopt bij [%1]. Niet uitgepakte bestanden: %2.</translation>
    </message>
    <message>
        <source>The files cannot be extracted to [%1]: they need %2, but its disk has only %3 free.</source>
        <translation>De bestanden kunnen niet worden uitgepakt naar [%1]: ze hebben %2 nodig, maar de schijf heeft nog maar %3 vrij.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1] because the disk is full. Files not extracted: %2.</source>
        <translation>Het uitpakken is gestopt bij [%1] omdat de schijf vol is. Niet uitgepakte bestanden: %2.</translation>
    </message>
    <message>
        <source>The vault holds another item of the same name in the same folder, so [%1] was not extracted. Items not extracted: %2.</source>
        <translation>De kluis bevat in dezelfde map nog een item met dezelfde naam, dus [%1] is niet uitgepakt. Niet uitgepakte items: %2.</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: cannot write %2: %3</source>
        <translation>Het bestand [%1] kan niet worden geopend: %2 kan niet worden geschreven: %3</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: %2</source>
        <translation>Het bestand [%1] kan niet worden geopend: %2</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Items worden verplaatst...</translation>
    </message>
    <message>
        <source>The drive of the vault %1 was removed, so [%2] was not added. Files not added: %3.</source>
        <translation>Het station van de kluis %1 is verwijderd, dus [%2] is niet toegevoegd. Niet toegevoegde bestanden: %3.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so [%2] was not added. Files not added: %3.</source>
        <translation>De kluis %1 kon niet worden opgeslagen, dus [%2] is niet toegevoegd. Niet toegevoegde bestanden: %3.</translation>
    </message>
    <message>
        <source>Hidden items in the chosen folders were not added: %1.</source>
        <translation>Verborgen items in de gekozen mappen zijn niet toegevoegd: %1.</translation>
    </message>
    <message>
        <source>Links to folders were not followed: %1.</source>
        <translation>Koppelingen naar mappen zijn niet gevolgd: %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>Kan de map %1 niet aanmaken
Fout: %2</translation>
    </message>
    <message>
        <source>The new name must not be empty.</source>
        <translation>De nieuwe naam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>The folder %1 lies inside the vault folder %2. Please choose a folder outside every vault.</source>
        <translation>De map %1 ligt in de kluismap %2. Kies een map buiten elke kluis.</translation>
    </message>
    <message>
        <source>The folder %1 is the settings folder of %2. Please choose another folder.</source>
        <translation>De map %1 is de instellingenmap van %2. Kies een andere map.</translation>
    </message>
    <message>
        <source>The folder %1 holds the settings folder of %2. Please choose another folder.</source>
        <translation>De map %1 bevat de instellingenmap van %2. Kies een andere map.</translation>
    </message>
    <message>
        <source>The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.</source>
        <translation>De map %1 bevat de kluismap %2. Kies een map zonder kluis.</translation>
    </message>
    <message>
        <source>These folders beside your vaults have the names a restore gives its copies, but nothing proves that a restore left them, so they were kept:
%1
Look through them and remove them yourself when you no longer need them.</source>
        <translation>Deze mappen naast uw kluizen hebben de namen die het terugzetten aan zijn kopieën geeft, maar niets bewijst dat het terugzetten ze heeft achtergelaten; daarom zijn ze bewaard:
%1
Bekijk ze en verwijder ze zelf wanneer u ze niet meer nodig hebt.</translation>
    </message>
    <message>
        <source>These entries of the list of vaults were not opened, and nothing was written for them:
%1</source>
        <translation>Deze items van de lijst met kluizen zijn niet geopend en er is niets voor geschreven:
%1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Eén map omhoog</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Switch between the panes</source>
        <translation>Wisselen tussen de deelvensters</translation>
    </message>
    <message>
        <source>Context menu of the current item</source>
        <translation>Snelmenu van het huidige item</translation>
    </message>
    <message>
        <source>a special file (a pipe, a socket or a device)</source>
        <translation>een speciaal bestand (een pipe, een socket of een apparaat)</translation>
    </message>
    <message>
        <source>a folder that cannot be read</source>
        <translation>een map die niet gelezen kan worden</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>een naam die niet opgeslagen kan worden</translation>
    </message>
    <message>
        <source>changed while it was added</source>
        <translation>gewijzigd tijdens het toevoegen</translation>
    </message>
    <message>
        <source>%1 of the chosen items were not added. The details name each one and why.</source>
        <translation>%1 van de gekozen items zijn niet toegevoegd. De details noemen elk ervan en de reden.</translation>
    </message>
    <message>
        <source>The file being added: %1</source>
        <translation>Het bestand dat wordt toegevoegd: %1</translation>
    </message>
    <message>
        <source>Items not added: %1.</source>
        <translation>Niet toegevoegde items: %1.</translation>
    </message>
    <message>
        <source>Files opened from your vaults were still open in other programs at the lock. What they saved before is in the vault; what they save now is kept encrypted until you log in.</source>
        <translation>Bestanden die uit uw kluizen waren geopend, waren bij het vergrendelen nog open in andere programma&apos;s. Wat ze eerder hebben opgeslagen, staat in de kluis; wat ze nu opslaan, blijft versleuteld tot u zich aanmeldt.</translation>
    </message>
    <message>
        <source>The lock stopped a synchronization before it ended; what it had copied is kept. Start it again to finish it.</source>
        <translation>De vergrendeling heeft een synchronisatie gestopt voordat die klaar was; wat al was gekopieerd, blijft bewaard. Start de synchronisatie opnieuw om die af te maken.</translation>
    </message>
    <message>
        <source>These files were open in other programs at the lock:
%1</source>
        <translation>Deze bestanden waren bij het vergrendelen open in andere programma&apos;s:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock is now in the vault:
%1</source>
        <translation>Wat er na het vergrendelen in is opgeslagen, staat nu in de kluis:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock could not be put into the vault; it is kept and tried again with the next save and at the next login:
%1</source>
        <translation>Wat er na het vergrendelen in is opgeslagen, kon niet in de kluis worden gezet; het blijft bewaard en wordt opnieuw geprobeerd bij de volgende keer opslaan en bij de volgende aanmelding:
%1</translation>
    </message>
    <message>
        <source>Your password has been changed, but saves made while the window was locked could not be written again for it; they open with your previous password only.</source>
        <translation>Uw wachtwoord is gewijzigd, maar wat werd opgeslagen terwijl het venster vergrendeld was, kon er niet opnieuw voor worden geschreven; het opent alleen met uw vorige wachtwoord.</translation>
    </message>
    <message>
        <source>Another program changed the same files in this vault at the same time. This program&apos;s versions are kept:
%1</source>
        <translation>Een ander programma heeft tegelijkertijd dezelfde bestanden in deze kluis gewijzigd. De versies van dit programma blijven bewaard:
%1</translation>
    </message>
    <message>
        <source>The other program&apos;s versions are kept beside them:
%1</source>
        <translation>De versies van het andere programma worden ernaast bewaard:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Voer uw wachtwoord in</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Taal kiezen]</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mijn kluis</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mijn computer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Hoofdwerkbalk</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Bestand(en) toevoegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nieuwe kluis</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nieuwe USB-stick</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Kluis loskoppelen</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Online ondersteuning...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Map verwijderen</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Bestand(en) opslaan in</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Bestaande kluis toevoegen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Naar map verplaatsen...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Vorige versies weergeven</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Naar begin</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Back-up van gegevens</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Gegevens terugzetten</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opties...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Toon in Finder</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Back-up van kluis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>De wachtwoordhint mag niet gelijk zijn aan het wachtwoord</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Gebruik alleen Engelse tekens</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB-stick</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Item verplaatsen...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>Kan niet verplaatsen</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Bestand verplaatsen...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Bestand kopiëren...</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Ongeldige klassenaam in archief.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Aanmaakdatum</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Voeg hier een kluis toe</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Voeg hier een bestand toe of maak een map</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mijn beveiligde bestanden</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Dubbele itemnaam.</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Items verwerken...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Item kopiëren...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Er staat op deze locatie al een item met dezelfde naam. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja op alles</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nee </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Verplaatsen mislukt</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopiëren mislukt</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>MorVaneLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Onjuiste antwoordcode.</translation>
    </message>
</context>
<context>
    <name>MorvaneLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Gebruiker aanmelden</translation>
    </message>
    <message>
        <source>Varnel Charger</source>
        <translation>Varnel Charger</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Voer uw e-mailadres in:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Voer uw wachtwoord in:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Klik op de onderstaande koppeling om uw wachtwoord opnieuw in te stellen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Wachtwoord opnieuw instellen</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>Uw wachtwoord en e-mailadres zijn onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>Uw wachtwoord of e-mailadres is leeg. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>De cloudaanmeldservice is niet bereikbaar. Controleer uw internetverbinding.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>Maximaal aantal pogingen overschreden. Wacht 1 minuut en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>Uw wachtwoord of e-mailadres is onjuist. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>MorvaneRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Welcome to Brelwick!</source>
        <translation>Welkom bij Brelwick!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Met dit product kunt u uw waardevolle documenten, foto&apos;s en andere bestanden met een wachtwoord beveiligen! U kunt ook een back-up van uw gegevens maken met het meegeleverde back-upprogramma.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Welkom bij de wizard voor nieuwe apparaten.

Deze wizard helpt u bij het instellen van een nieuwe zelfstandige USB-stick.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selecteer een USB-station in de onderstaande lijst </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Pellmark is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Pellmark downloadt en kopieert gegevens om uw USB-stick draagbaar te maken. Dit kan enkele minuten duren</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Installatiebestanden downloaden</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Gegevens naar de USB-stick kopiëren</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Apparaat ingesteld!

U kunt deze wizard nu sluiten en het apparaat verwijderen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - Nieuwe USB-stick</translation>
    </message>
    <message>
        <source>This drive is already in use: it holds the settings of %1. Please choose another drive.</source>
        <translation>Dit station is al in gebruik: het bevat de instellingen van %1. Kies een ander station.</translation>
    </message>
    <message>
        <source>This drive already holds a list of vaults. Please choose another drive.</source>
        <translation>Dit station bevat al een lijst met kluizen. Kies een ander station.</translation>
    </message>
    <message>
        <source>This drive already holds a vault. Please choose another drive.</source>
        <translation>Dit station bevat al een kluis. Kies een ander station.</translation>
    </message>
    <message>
        <source>This drive cannot be written to. Please choose another drive.</source>
        <translation>Er kan niet naar dit station worden geschreven. Kies een ander station.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>%1 cannot be created on the drive.</source>
        <translation>%1 kan niet op het station worden gemaakt.</translation>
    </message>
    <message>
        <source>The setup files could not be read.</source>
        <translation>De installatiebestanden kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>Writing %1 failed. The drive may be full.</source>
        <translation>Het schrijven van %1 is mislukt. Het station is mogelijk vol.</translation>
    </message>
    <message>
        <source>The drive could not be prepared: %1</source>
        <translation>Het station kan niet worden voorbereid: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>De map %1 kan niet op het station worden gemaakt.</translation>
    </message>
    <message>
        <source>Unable to write vault structure.</source>
        <translation>Kan de kluisstructuur niet schrijven.</translation>
    </message>
    <message>
        <source>The list of vaults could not be written to the drive.</source>
        <translation>De lijst met kluizen kan niet naar het station worden geschreven.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Dit programma kan niet verdergaan.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written to the drive.</source>
        <translation>Het sleutelbestand van de nieuwe kluis kan niet naar het station worden geschreven.</translation>
    </message>
    <message>
        <source>This drive already holds a folder %1 that is not the program&apos;s. Please choose another drive.</source>
        <translation>Dit station bevat al een map %1 die niet van het programma is. Kies een ander station.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Time-outs</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Time-out van de toepassing</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Time-out in minuten:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = time-out uitgeschakeld</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Verlopen van wachtwoord</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Verloopt na dagen:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Bevestiging bij verwijderen van bestanden</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Versleuteling</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Voorkeursmethode voor versleuteling:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128-bits</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256-bits</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512-bits</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024-bits</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Locaties</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Back-upopties</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Back-uplocatie</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Toepassingsgegevens</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mijn documenten</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Bewaren van back-ups</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Automatisch bewaren van back-ups inschakelen</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Aantal te bewaren back-ups:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Koppelopties</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Koppellocatie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>Met deze optie kan de gebruiker het wachtwoord van een afzonderlijke kluis wijzigen.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Optie voor apart kluiswachtwoord inschakelen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>U moet de toepassing opnieuw starten om deze wijzigingen door te voeren</translation>
    </message>
    <message>
        <source>The settings could not be saved. They apply until the application ends.</source>
        <translation>De instellingen kunnen niet worden opgeslagen. Ze gelden tot de toepassing wordt afgesloten.</translation>
    </message>
</context>
<context>
    <name>ProblemReportSender</name>
    <message>
        <source>Sending Report. . .</source>
        <translation>Rapport wordt verzonden. . .</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>Fout bij het verzenden van het rapport!
%2 (%1)</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>Het rapport is verzonden!</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Rapport verzenden</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Quit and lose the changes</source>
        <translation>Afsluiten en de wijzigingen verliezen</translation>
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
        <translation>Het antwoord van de server is groter dan %1 bytes</translation>
    </message>
    <message>
        <source>The transfer is too slow: it was ended after %1 seconds</source>
        <translation>De overdracht is te traag: deze is na %1 seconden beëindigd</translation>
    </message>
    <message>
        <source>The server did not complete its answer within %1 seconds</source>
        <translation>De server heeft zijn antwoord niet binnen %1 seconden voltooid</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source> - User Login</source>
        <translation> - Gebruiker aanmelden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welkom bij de wizard voor het terugzetten van back-ups.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Deze wizard helpt u bij het terugzetten van actuele gegevens uit een eerdere back-up.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Kies de locatie die uit het back-upbestand moet worden teruggezet en klik op &apos;Volgende&apos; om door te gaan.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecteer de back-up die moet worden teruggezet en klik op &apos;Volgende&apos; om door te gaan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Leeftijd</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De versleutelingssleutel voor de geselecteerde back-up is niet beschikbaar. &lt;/p&gt;&lt;p&gt;Er staat een kopie van de sleutel in de back-up, maar die is met een wachtwoord beveiligd.&lt;/p&gt;&lt;p&gt;Voer het wachtwoord in dat werd gebruikt toen de back-up werd gemaakt en klik op &apos;Volgende&apos; om door te gaan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wachtwoord:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;U hebt een onjuist wachtwoord ingevoerd. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ga terug en probeer het opnieuw.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Als u op &apos;Terugzetten&apos; klikt, worden alle gegevens in de geselecteerde kluis vervangen door de gegevens uit de back-up.&lt;/p&gt;&lt;p&gt;Klik op &apos;Vorige&apos; als er eerst nog iets moet worden gewijzigd.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Back-upgegevens terugzetten.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Er zijn geen andere back-upbestanden beschikbaar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gegevens teruggezet!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;U kunt deze wizard nu sluiten en de teruggezette gegevens openen.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Wizard Back-up terugzetten</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Selecteer de kluis die moet worden teruggezet</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Andere kluis die niet in de lijst staat</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; in %2 will be replaced.</source>
        <translation>De kluis &apos;%1&apos; in %2 wordt vervangen.</translation>
    </message>
    <message>
        <source>The backup will become a new vault in a folder that you choose.</source>
        <translation>De back-up wordt een nieuwe kluis in een map die u kiest.</translation>
    </message>
    <message>
        <source>There is no vault that the backup could replace.</source>
        <translation>Er is geen kluis die door de back-up kan worden vervangen.</translation>
    </message>
    <message>
        <source>The vault to restore is no longer in the list.</source>
        <translation>De kluis die moet worden teruggezet staat niet meer in de lijst.</translation>
    </message>
    <message>
        <source>The backup could not be restored.</source>
        <translation>De back-up kan niet worden teruggezet.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Kies de map waarin u de kluis wilt opslaan.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was changed.</source>
        <translation>De back-up kan niet volledig worden gekopieerd. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The backup does not hold a vault that opens with its key. Nothing was changed.</source>
        <translation>De back-up bevat geen kluis die met de sleutel ervan opent. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The files of the vault folder could not be carried over. Nothing was changed.</source>
        <translation>De bestanden van de kluismap kunnen niet worden overgezet. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced. Nothing was changed.</source>
        <translation>De kluismap kan niet worden vervangen. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened. Nothing was changed.</source>
        <translation>De teruggezette kluis kan niet worden geopend. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Dit programma kan niet verdergaan.</translation>
    </message>
    <message>
        <source>The chosen folder does not exist.</source>
        <translation>De gekozen map bestaat niet.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup is damaged: %1 cannot be read. Nothing was changed.</source>
        <translation>De back-up is beschadigd: %1 kan niet worden gelezen. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The restore could not be taken back completely. Your previous vault is kept in the folder %1.</source>
        <translation>Het terugzetten kon niet volledig ongedaan worden gemaakt. Uw vorige kluis staat in de map %1.</translation>
    </message>
    <message>
        <source>The restore could not be prepared. Nothing was changed.</source>
        <translation>Het terugzetten kon niet worden voorbereid. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Your previous vault did not open again in the folder %1. The backup is still in %2.</source>
        <translation>Uw vorige kluis kon in de map %1 niet opnieuw worden geopend. De back-up staat nog steeds in %2.</translation>
    </message>
    <message>
        <source>The restore left the folder %1.</source>
        <translation>Het herstel heeft de map %1 achtergelaten.</translation>
    </message>
    <message>
        <source>&quot;Repair vault&quot; in the vault&apos;s properties or another restore can bring the vault back.</source>
        <translation>&quot;Kluis herstellen&quot; in de eigenschappen van de kluis of een ander herstel kan de kluis terugbrengen.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced.</source>
        <translation>De kluismap kan niet worden vervangen.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened.</source>
        <translation>De herstelde kluis kan niet worden geopend.</translation>
    </message>
    <message>
        <source>The restored vault could not be saved.</source>
        <translation>De herstelde kluis kan niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Pellmark - New Version Available</source>
        <translation>Pellmark - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Pellmark - Updates configuration</source>
        <translation>Pellmark - Update-instellingen</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Hoe vaak wilt u controleren op updates?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Eén keer per week</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Om de twee weken</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Eén keer per maand</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Nu controleren op updates</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Bedankt voor het gebruik van %1
U gebruikt %1 %2. Er zijn momenteel geen updates beschikbaar.
Probeer het later opnieuw.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Nu beginnen met het synchroniseren van bestanden.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Er moet %n bestand worden gesynchroniseerd.</numerusform>
            <numerusform>Er moeten %n bestanden worden gesynchroniseerd.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VaultIndexRepair</name>
    <message>
        <source>The vault folder %1 cannot be read; nothing was changed.</source>
        <translation>De kluismap %1 kan niet worden gelezen; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read; nothing was changed.</source>
        <translation>De map %1 kan niet worden gelezen; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>No content files were found in %1; nothing was changed.</source>
        <translation>Er zijn geen inhoudsbestanden gevonden in %1; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The vault key does not match its files</source>
        <translation>De kluissleutel past niet bij de bestanden</translation>
    </message>
    <message>
        <source>The repaired index could not be saved; the vault&apos;s index files were left as they were.</source>
        <translation>De herstelde index kan niet worden opgeslagen; de indexbestanden van de kluis zijn ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Herstel voltooid.</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed.</source>
        <translation>Herstel geannuleerd; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The vault changed while it was being repaired; nothing was changed.</source>
        <translation>De kluis is tijdens het herstel gewijzigd; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Herstel van het indexbestand begint</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Items restored from folder indexes: %1
Items restored from content file headers: %2</source>
        <translation>Items hersteld uit mapindexen: %1
Items hersteld uit de koppen van inhoudsbestanden: %2</translation>
    </message>
</context>
<context>
    <name>ZELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Selecteer een doelmap:</translation>
    </message>
</context>
<context>
    <name>ZELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Kan bestand %1 niet openen om te lezen
Fout: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Kan bestand %1 niet openen om te schrijven
Fout: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
</context>
<context>
    <name>ZELFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Bestand %1 bestaat niet</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>Het bestand [%1] is ongeldig en kan niet worden geopend of ontsleuteld. Het is beschadigd, er is mee geknoeid of het hoort bij een andere licentie.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>U kunt de bestandsverwijzing verwijderen, of controleren of het station is aangesloten en het opnieuw proberen.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Bestand [%1] is vergrendeld.
Sluit de toepassing die het bestand vergrendelt en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>Het versleutelde bestand bestaat niet.</translation>
    </message>
</context>
<context>
    <name>ZELFileSystem</name>
    <message>
        <source>Invalid current item name.</source>
        <translation>Ongeldige naam van het huidige item.</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>Het wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be read: the file is damaged or incomplete. It has been left unchanged.</source>
        <translation>De lijst met uw kluizen kan niet worden gelezen: het bestand is beschadigd of onvolledig. Het is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>%1: its folder holds the program&apos;s settings</source>
        <translation>%1: de map bevat de instellingen van het programma</translation>
    </message>
    <message>
        <source>%1: the same vault as %2 (the same id)</source>
        <translation>%1: dezelfde kluis als %2 (dezelfde id)</translation>
    </message>
    <message>
        <source>%1: the same folder as %2</source>
        <translation>%1: dezelfde map als %2</translation>
    </message>
</context>
<context>
    <name>ZELFileWatcher</name>
    <message>
        <source>%1 was changed in the vault while it was open here (by a synchronization or another program). Both versions are kept: your changes are saved beside it as %2, and further saves of the open file go there.</source>
        <translation>%1 is in de kluis gewijzigd terwijl het hier geopend was (door een synchronisatie of een ander programma). Beide versies blijven bewaard: uw wijzigingen zijn ernaast opgeslagen als %2, en verdere keren opslaan van het geopende bestand gaan daarheen.</translation>
    </message>
    <message>
        <source>The vault %1 is not available now: its drive or its folder is gone. The changes to %2 are kept in the working copy %3 and go into the vault with the next save once the vault is back.</source>
        <translation>De kluis %1 is nu niet beschikbaar: het station of de map ervan is weg. De wijzigingen in %2 blijven in de werkkopie %3 en gaan bij de volgende keer opslaan naar de kluis zodra de kluis terug is.</translation>
    </message>
    <message>
        <source>The vault file of the working copy %1 is no longer there; the changes could not be saved into the vault.</source>
        <translation>Het kluisbestand van de werkkopie %1 is er niet meer; de wijzigingen kunnen niet in de kluis worden opgeslagen.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation type="vanished">De kluis %1 kan niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into their vaults. The unencrypted copies are kept here:
%1</source>
        <translation>Wijzigingen in deze bestanden kunnen niet in hun kluizen worden opgeslagen. De onversleutelde kopieën worden hier bewaard:
%1</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: the vault %2 could not be saved.</source>
        <translation type="vanished">De wijzigingen in %1 konden niet in de kluis worden opgeslagen: de kluis %2 kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: %2</source>
        <translation>De wijzigingen in %1 konden niet in de kluis worden opgeslagen: %2</translation>
    </message>
</context>
<context>
    <name>ZELItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Mapgegevens bijwerken</translation>
    </message>
</context>
<context>
    <name>ZELProblemReport</name>
    <message>
        <source>A problem occured during the execution of this application.</source>
        <translation>Er is een probleem opgetreden tijdens het uitvoeren van deze toepassing.</translation>
    </message>
    <message>
        <source>Please click Ok to report this problem or Cancel to quit.</source>
        <translation>Klik op OK om dit probleem te melden of op Annuleren om af te sluiten.</translation>
    </message>
    <message>
        <source>If you have this same problem more often and can tell us</source>
        <translation>Als dit probleem vaker optreedt en u ons kunt vertellen</translation>
    </message>
    <message>
        <source>how to reproduce it, please contact %5</source>
        <translation>hoe het te reproduceren is, neem dan contact op met %5</translation>
    </message>
    <message>
        <source>Please download the latest beta from our download page and verify</source>
        <translation>Download de nieuwste bèta van onze downloadpagina en controleer</translation>
    </message>
    <message>
        <source>if the problem is still in the latest beta. The download link for</source>
        <translation>of het probleem zich daarin nog voordoet. De downloadkoppeling voor</translation>
    </message>
    <message>
        <source>beta releases is at the bottom of the download page.</source>
        <translation>bètaversies staat onderaan de downloadpagina.</translation>
    </message>
    <message>
        <source>Problem data:</source>
        <translation>Probleemgegevens:</translation>
    </message>
    <message>
        <source>Filename: %1 (%2)</source>
        <translation>Bestandsnaam: %1 (%2)</translation>
    </message>
    <message>
        <source>Function: %3 condition %4</source>
        <translation>Functie: %3 voorwaarde %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Er is een probleem opgetreden</translation>
    </message>
</context>
<context>
    <name>ZELProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Versleutelen...</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Geschatte resterende tijd: 0,00 minuten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Geschatte resterende tijd:</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>minuut</numerusform>
            <numerusform>minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <translation>
            <numerusform>seconde</numerusform>
            <numerusform>seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>uur</numerusform>
            <numerusform>uur</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZELPromisedMimeData</name>
    <message>
        <source>The items cannot be handed to the other program: their decrypted copies need %1, but the private folder for them, %2, has only %3 free.</source>
        <translation>De items kunnen niet aan het andere programma worden gegeven: hun ontsleutelde kopieën hebben %1 nodig, maar de privémap ervoor, %2, heeft maar %3 vrij.</translation>
    </message>
</context>
<context>
    <name>ZELSync</name>
    <message>
        <source>Sync failed: the vault %1 is not available, its drive or its folder is gone</source>
        <translation>Synchronisatie mislukt: de kluis %1 is niet beschikbaar, het station of de map ervan is weg</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Synchronisatie mislukt: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Starten...</translation>
    </message>
    <message>
        <source>Sync failed: the vault is not open</source>
        <translation>Synchronisatie mislukt: de kluis is niet geopend</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Geen synchronisatiepartners ingesteld.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Skipped %1: the folder holds the vault or lies inside it</source>
        <translation>%1 overgeslagen: de map bevat de kluis of ligt erin</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Kan het synchronisatiestatusbestand niet lezen</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Synchronisatie mislukt: de partner bestaat niet</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Kan de map %1 niet maken</translation>
    </message>
    <message>
        <source>Skipped %1: the path leads outside the synchronized folder</source>
        <translation>%1 overgeslagen: het pad leidt buiten de gesynchroniseerde map</translation>
    </message>
    <message>
        <source>Skipped %1: a folder of that name is in the vault</source>
        <translation>%1 overgeslagen: er staat een map met die naam in de kluis</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Kan het synchronisatiestatusbestand niet schrijven</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read (error %2).</source>
        <translation>De kluismap %1 kan niet worden gelezen (fout %2).</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on a disk</source>
        <translation>%1 overgeslagen: de naam kan niet op een schijf worden gebruikt</translation>
    </message>
    <message>
        <source>Not synchronized, the names differ only in letter case: %1</source>
        <translation>Niet gesynchroniseerd, de namen verschillen alleen in hoofdletters en kleine letters: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on this disk</source>
        <translation>%1 overgeslagen: de naam kan niet op deze schijf worden gebruikt</translation>
    </message>
    <message>
        <source>Skipped %1: its modification time is not valid</source>
        <translation>%1 overgeslagen: de wijzigingstijd is ongeldig</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be stored in a vault</source>
        <translation>%1 overgeslagen: de naam kan niet in een kluis worden opgeslagen</translation>
    </message>
    <message>
        <source>Skipped %1: it changed on both sides and could not be renamed</source>
        <translation>%1 overgeslagen: het is aan beide kanten gewijzigd en kan niet worden hernoemd</translation>
    </message>
    <message>
        <source>Changed on both sides: the disk&apos;s version of %1 is kept as %2</source>
        <translation>Aan beide kanten gewijzigd: de versie van %1 op de schijf wordt bewaard als %2</translation>
    </message>
    <message>
        <source>Changed on both sides: the vault&apos;s version of %1 is kept as %2</source>
        <translation>Aan beide kanten gewijzigd: de versie van %1 in de kluis wordt bewaard als %2</translation>
    </message>
    <message>
        <source>The last synchronization was not completed: nothing is deleted this time, missing files are copied again</source>
        <translation>De laatste synchronisatie is niet voltooid: deze keer wordt niets verwijderd, ontbrekende bestanden worden opnieuw gekopieerd</translation>
    </message>
    <message>
        <source>Skipped, larger than 4 GiB, which this disk cannot hold: %1</source>
        <translation>Overgeslagen, groter dan 4 GiB, wat deze schijf niet kan bevatten: %1</translation>
    </message>
    <message>
        <source>Sync failed: the files copied to the disk could not be written</source>
        <translation>Synchronisatie mislukt: de naar de schijf gekopieerde bestanden kunnen niet worden geschreven</translation>
    </message>
    <message>
        <source>Sync failed: the vault could not be saved</source>
        <translation>Synchronisatie mislukt: de kluis kan niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Synchronisatie op %1 begint: %2 met %3</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Controle op %1 begint: %2 met %3</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>%1 wordt van de kluis naar de schijf gekopieerd: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>%1 wordt van de schijf naar de kluis gekopieerd: %2</translation>
    </message>
    <message>
        <source>Skipped, links are not followed: %1</source>
        <translation>Overgeslagen, koppelingen worden niet gevolgd: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the folder cannot be read</source>
        <translation>%1 overgeslagen: de map kan niet gelezen worden</translation>
    </message>
    <message>
        <source>Skipped %1: it is not a regular file or folder</source>
        <translation>%1 overgeslagen: het is geen gewoon bestand of map</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied</source>
        <translation>%1 overgeslagen: het is gewijzigd tijdens het kopiëren</translation>
    </message>
    <message>
        <source>Skipped %1: its content in the vault is damaged or missing</source>
        <translation>%1 overgeslagen: de inhoud in de kluis is beschadigd of ontbreekt</translation>
    </message>
    <message>
        <source>Skipped %1: it cannot be read (%2)</source>
        <translation>%1 overgeslagen: het kan niet gelezen worden (%2)</translation>
    </message>
    <message>
        <source>Skipped %1: it or its folder was removed from the disk during the run</source>
        <translation>%1 overgeslagen: het of zijn map is tijdens de uitvoering van de schijf verwijderd</translation>
    </message>
</context>
<context>
    <name>ZELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Voortgang van synchronisatie:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Kluis %1 van %2 synchroniseren</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Er zijn geen items gesynchroniseerd</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Synchronisatie voltooid.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Herstel voltooid.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors. See the log for details.</source>
        <translation>Synchronisatie voltooid met fouten. Raadpleeg het logboek voor details.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Verwijderen van bestand bevestigen</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Het onderstaande bestand wordt definitief verwijderd. Wilt u doorgaan?
Als u doorgaat, kunt u dit bestand niet meer terughalen.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Niet verwijderen</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Mijn keuze onthouden en niet meer vragen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>ZELUpdateCheck</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Controleren op updates... even geduld</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Update-instellingen</translation>
    </message>
</context>
<context>
    <name>ZELUpdateDownload</name>
    <message>
        <source>Downloading the update...              </source>
        <translation>De update wordt gedownload...              </translation>
    </message>
    <message>
        <source>there is no private temporary folder</source>
        <translation>er is geen privé tijdelijke map</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>geen geldige bestandsnaam</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Alleen https-adressen worden geaccepteerd: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Kan het bestand %1 niet opslaan: %2.</translation>
    </message>
    <message>
        <source>the signature is too large</source>
        <translation>de handtekening is te groot</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Te veel omleidingen</translation>
    </message>
    <message>
        <source>Redirect to an address that is not https refused: %1</source>
        <translation>Omleiding naar een adres dat geen https is geweigerd: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 %2</source>
        <translation>Onverwacht antwoord %1 %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Downloaden van de handtekening mislukt.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>De installatie is mislukt.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>De toepassing kan niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>De toepassing installeert nu de update en start opnieuw.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Het updateprogramma kan de machtigingen niet instellen.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Het updateprogramma kan niet worden gestart.</translation>
    </message>
    <message>
        <source>The update offers version %1, which is older than the running version %2. It is not installed.</source>
        <translation>De update biedt versie %1 aan, die ouder is dan de actieve versie %2. Deze wordt niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Downloaden mislukt</translation>
    </message>
</context>
<context>
    <name>ZelFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mapnaam:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totaal aantal bestanden:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totale opslagruimte:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Volledig pad:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ZelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Kluisversie:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Type versleuteling:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totaal aantal bestanden:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totale opslagruimte:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Volledig fysiek pad:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Kluiswachtwoord instellen</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Kluis herstellen</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synchronisatiepartners:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokale map</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Kluismap</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The folder %1 cannot be synchronised with this vault: it holds the vault&apos;s own files or lies among them.</source>
        <translation>De map %1 kan niet met deze kluis worden gesynchroniseerd: hij bevat de eigen bestanden van de kluis of ligt daartussen.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Kies een map om mee te synchroniseren:</translation>
    </message>
    <message>
        <source>The vault&apos;s key could not be confirmed on its index file. The vault password was not set.</source>
        <translation>De sleutel van de kluis kan niet aan de hand van het indexbestand worden bevestigd. Het kluiswachtwoord is niet ingesteld.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Voer een nieuw wachtwoord in om de sleutel te versleutelen:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Probeer het opnieuw en voer een wachtwoord in</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be read. The vault password was not set.</source>
        <translation>Het sleutelbestand van de kluis kan niet worden gelezen. Het kluiswachtwoord is niet ingesteld.</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be written. The vault password was not set.</source>
        <translation>Het sleutelbestand van de kluis kan niet worden geschreven. Het kluiswachtwoord is niet ingesteld.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Wilt u de kluis upgraden naar de nieuwste versie?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded; it keeps its format.</source>
        <translation>De kluis kan niet worden geüpgraded; hij behoudt zijn indeling.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Voortgang van herstel</translation>
    </message>
</context>
<context>
    <name>morvane_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Licentieovereenkomst voor eindgebruikers</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Lees de volgende licentieovereenkomst zorgvuldig door</translation>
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
&lt;p&gt;&lt;b&gt;BRELWICK LICENTIEOVEREENKOMST VOOR EINDGEBRUIKERS (VOORLOPIGE TEKST)&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Deze voorlopige overeenkomst staat in de plaats van de definitieve licentievoorwaarden, die de uitgever zal leveren. Het is een overeenkomst tussen u en de uitgever van Brelwick (de &apos;Software&apos;) voor de kopie van de Software op dit station.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Gebruik.&lt;/b&gt; U mag de Software gebruiken op elke computer waarop u het station met de Software aansluit, om uw eigen bestanden in versleutelde kluizen te bewaren.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Uw gegevens.&lt;/b&gt; De Software versleutelt uw bestanden met uw wachtwoord. Niemand, ook de uitgever niet, kan uw bestanden zonder dat wachtwoord terughalen. Bewaar uw wachtwoord veilig en maak back-ups van uw kluizen.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Beperkingen.&lt;/b&gt; U mag de Software niet verkopen, verhuren of in sublicentie geven, en de vermeldingen erin niet verwijderen.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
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
&lt;p&gt;&lt;b&gt;4. Updates en netwerkgebruik.&lt;/b&gt; De Software kan controleren op updates en verstuurt alleen een probleemrapport als u daarmee instemt. Uw wachtwoorden en sleutels worden nooit verstuurd.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Geen garantie.&lt;/b&gt; De Software wordt geleverd &apos;zoals hij is&apos;, zonder enige garantie, voor zover de wet dat toestaat.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Beperking van aansprakelijkheid.&lt;/b&gt; Voor zover de wet dat toestaat, is de uitgever niet aansprakelijk voor gegevensverlies of andere schade die voortvloeit uit het gebruik van de Software.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;7. Privacy.&lt;/b&gt; Hoe de uitgever met persoonsgegevens omgaat, staat beschreven in de privacyverklaring.&lt;/p&gt;
&lt;p&gt;Door het vakje hieronder aan te vinken, bevestigt u dat u deze overeenkomst hebt gelezen en ermee akkoord gaat.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>Ik heb het volgende gelezen en ga ermee akkoord: de licentieovereenkomst en de </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>privacyverklaring</translation>
    </message>
</context>
<context>
    <name>morvane_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Gegevensbescherming</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 manieren om uw bestanden te beveiligen</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Sleep bestanden naar het hoofdvenster</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Kopieer en plak bestanden in het hoofdvenster</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Klik op de knop &apos;Bestanden toevoegen&apos; om bestanden te zoeken en toe te voegen</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Gebruik &apos;Back-up van gegevens&apos; om uw gegevens tegen verlies te beschermen</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Niet meer weergeven</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
</TS>
