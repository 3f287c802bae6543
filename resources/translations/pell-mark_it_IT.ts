<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>privacy statement</source>
        <translation>informativa sulla privacy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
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
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Inserisci la password attuale:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Inserisci la nuova password:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Inserisci di nuovo la nuova password:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento password: (facoltativo)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Qui puoi digitare un suggerimento che ti aiuti a ricordare la password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Scegli una parola o una frase abbastanza chiara da fartela ricordare, ma abbastanza vaga&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;da non permettere a nessuno di indovinare la password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Per esempio: se la tua password è &amp;quot;SilverHarbour&amp;quot;, il suggerimento potrebbe essere &amp;quot;barche&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Sicurezza della password:</translation>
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
        <translation>Usa più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usa lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usa numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usa caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>Vuoi davvero eliminare il file?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Non fare più questa domanda.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?</source>
        <translation>Vuoi davvero eliminare la cartella?</translation>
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
        <translation>Crea password</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Crea la tua password:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Conferma la password:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento password: (facoltativo)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Qui puoi digitare un suggerimento che ti aiuti a ricordare la password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Scegli una parola o una frase abbastanza chiara da fartela ricordare, ma abbastanza vaga&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;da non permettere a nessuno di indovinare la password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Per esempio: se la tua password è &amp;quot;SilverHarbour&amp;quot;, il suggerimento potrebbe essere &amp;quot;barche&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Sicurezza della password:</translation>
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
        <translation>Usa più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usa lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usa numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usa caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>Spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota del disco superata</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>File system di sola lettura</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operazione non permessa</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome del file troppo lungo</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>File o cartella inesistente</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Errore di input/output</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Impossibile spostare su un altro dispositivo</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Non è una cartella</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>È una cartella</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Timeout della connessione al server remoto</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Sono accettati solo indirizzi https: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>La password di %1 è scaduta. Per garantire il massimo livello di sicurezza è consigliabile cambiare spesso la password. Vuoi cambiarla ora?</translation>
    </message>
    <message>
        <source>This app is running on a Ravelin device and is in read-only mode.</source>
        <translation>Questa app è in esecuzione su un dispositivo Ravelin ed è in modalità di sola lettura.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Impossibile aggiungere file qui.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Seleziona i file da crittografare</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Crittografa</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Il nome file %1 contiene caratteri non consentiti su tutte le piattaforme.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 contiene già un file denominato &quot;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&quot;. Vuoi sostituire il file esistente?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Impossibile crittografare il file selezionato. Il motivo può essere una limitazione del file system dell&apos;unità flash USB oppure l&apos;unità è piena.</translation>
    </message>
    <message>
        <source>This app is running on an Varnel Charger and is in read-only mode.</source>
        <translation>Questa app è in esecuzione su un Varnel Charger ed è in modalità di sola lettura.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Copia del file in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copia dell&apos;elemento in corso...</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>In questa posizione esiste già un file con lo stesso nome. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>Impossibile salvare la cassaforte %1.</translation>
    </message>
    <message>
        <source>Waiting for another program that is saving the vault %1 ...</source>
        <translation>In attesa di un altro programma che sta salvando la cassaforte %1 ...</translation>
    </message>
    <message>
        <source>Waiting for the vault %1 to finish saving ...</source>
        <translation>In attesa che termini il salvataggio della cassaforte %1 ...</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Inserisci un nome per la nuova cartella:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Impossibile creare la cartella &quot;%1&quot;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Non puoi creare una cartella qui.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>La cartella %1 contiene caratteri non consentiti su tutte le piattaforme.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Esiste già una cartella con il nome specificato. Specifica un nome diverso e riprova.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Inserisci un nuovo nome:                                        </translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>L&apos;estensione del nome file verrà modificata. Vuoi davvero rinominare il file?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Esiste già un elemento con il nome specificato. Riprova.</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>Impossibile rimuovere alcuni file della cassaforte %1 da %2.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Hai scelto di eliminare la cassaforte [%1]. Verranno eliminati anche tutti i file che contiene. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Vuoi davvero eliminare gli elementi selezionati?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Vuoi davvero rimuovere la cartella selezionata?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>L&apos;elemento selezionato non è una cartella.</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Conferma eliminazione</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Scegli una cartella in cui estrarre i file:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Il nome file %1 contiene caratteri non consentiti su tutte le piattaforme e non può essere copiato.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 non può estrarre alcuni degli elementi selezionati.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 non può creare una cartella nel percorso indicato.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>La cartella contiene già un file &quot;%1&quot;. Vuoi sostituire il file esistente?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Decrittografia in corso...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Elimina riferimento al file</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>I file selezionati sono stati estratti in: [%1]</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>la cartella della cassaforte non esiste</translation>
    </message>
    <message>
        <source>the backup folder could not be written</source>
        <translation>impossibile scrivere la cartella di backup</translation>
    </message>
    <message>
        <source>a file could not be copied (the backup disk may be full)</source>
        <translation>impossibile copiare un file (il disco di backup potrebbe essere pieno)</translation>
    </message>
    <message>
        <source>no random data was available for the backup header</source>
        <translation>nessun dato casuale disponibile per l&apos;intestazione del backup</translation>
    </message>
    <message>
        <source>the backup folder exists already</source>
        <translation>la cartella di backup esiste già</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>errore %1</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Non c&apos;è niente da salvare perché la cassaforte non contiene dati.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>La cassaforte %1 non esiste.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it was not backed up.</source>
        <translation>Impossibile salvare la cassaforte %1, pertanto il backup non è stato eseguito.</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed: %2.</source>
        <translation>Backup della cassaforte %1 non riuscito: %2.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Backup in corso...</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>la cassaforte è cambiata durante la copia</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Backup completato.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Nessun file di backup nel percorso di backup</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved.</source>
        <translation>Impossibile salvare l&apos;elenco delle casseforti.</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Recupero dell&apos;elenco dei file da sincronizzare...</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opzioni</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Proprietà cartella</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Proprietà cassaforte</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>L&apos;applicazione non può rinominare il file</translation>
    </message>
    <message>
        <source>A file or folder cannot be copied or moved onto itself or into itself.</source>
        <translation>Un file o una cartella non può essere copiato o spostato su se stesso o al proprio interno.</translation>
    </message>
    <message>
        <source>This vault is unlocked with the cloud account, which is not available in this version.</source>
        <translation>Questa cassaforte si sblocca con l&apos;account cloud, che non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>La password di questa cassaforte non è corretta. Vuoi riprovare?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sì </translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Impossibile caricare questa cassaforte. Potrebbe trovarsi su un altro computer, oppure il file originale della cassaforte è stato rimosso manualmente.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Carica cassaforte</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>La posizione della cassaforte è accessibile, ma non è stato possibile caricare la cassaforte. Vuoi provare a ripararla?</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: its name or the name of a folder or vault above it cannot be used on this computer.</source>
        <translation>Impossibile aprire il file [%1]: il suo nome o quello di una cartella o cassaforte che lo contiene non può essere usato su questo computer.</translation>
    </message>
    <message>
        <source>The folder for the working copy of [%1] cannot be created.</source>
        <translation>Impossibile creare la cartella per la copia di lavoro di [%1].</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Il file è già aperto o in uso.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Chiudi l&apos;applicazione che blocca il file e riprova.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>Il file [%1] non è valido e non può essere aperto né decrittografato. È danneggiato, è stato manomesso oppure appartiene a un&apos;altra licenza.</translation>
    </message>
    <message>
        <source>Do you want to delete it from your vault?</source>
        <translation>Vuoi eliminarlo dalla cassaforte?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened.</source>
        <translation>Impossibile aprire il documento [%1].</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Non è stata specificata un&apos;applicazione predefinita per aprire il documento [%1]</translation>
    </message>
    <message>
        <source>Choose application...</source>
        <translation>Scegli applicazione...</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>File di applicazione (*.desktop)</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Cambia password</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La password attuale inserita non è valida. Riprova.</translation>
    </message>
    <message>
        <source>The password of the vault %1 could not be changed: its key file could not be written. Its current password is still in force.</source>
        <translation>Impossibile cambiare la password della cassaforte %1: non è stato possibile scrivere il suo file di chiave. La password attuale resta valida.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Seleziona una posizione per la nuova cassaforte:</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault. A vault name must not be empty or contain the character &quot;|&quot;.</source>
        <translation>Il nome &quot;%1&quot; non può essere usato per una cassaforte. Il nome di una cassaforte non può essere vuoto né contenere il carattere &quot;|&quot;.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Esiste già una cassaforte con il nome specificato. Specifica un nome diverso e riprova.</translation>
    </message>
    <message>
        <source>The folder %1 already contains a vault. Please choose another folder.</source>
        <translation>La cartella %1 contiene già una cassaforte. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>The new vault could not be written to %1, so it was not created.</source>
        <translation>Impossibile scrivere la nuova cassaforte in %1, pertanto non è stata creata.</translation>
    </message>
    <message>
        <source>The vault in %1 is damaged: its version file cannot be read.</source>
        <translation>La cassaforte in %1 è danneggiata: impossibile leggere il suo file di versione.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Esiste già una cassaforte con il nome specificato. Specifica un nome diverso e riprova.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.</source>
        <translation> - Esiste già una cassaforte con lo stesso nome.</translation>
    </message>
    <message>
        <source> - This vault name cannot be used on this computer.</source>
        <translation> - Questo nome di cassaforte non può essere usato su questo computer.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>Inserisci un nuovo nome</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault.</source>
        <translation>Il nome &quot;%1&quot; non può essere usato per una cassaforte.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Inserisci la password per sbloccare la cassaforte:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Riprova e inserisci una password</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read, so the vault cannot be added.</source>
        <translation>Impossibile leggere il file di chiave di questa cassaforte, pertanto la cassaforte non può essere aggiunta.</translation>
    </message>
    <message>
        <source>The vault in this folder is not encrypted, so it cannot be added.</source>
        <translation>La cassaforte in questa cartella non è crittografata, pertanto non può essere aggiunta.</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>La cartella selezionata non contiene una cassaforte.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Scegli la cartella delle casseforti esistenti:</translation>
    </message>
    <message>
        <source>The vault in %1 could not be loaded, so it was not added.</source>
        <translation>Impossibile caricare la cassaforte in %1, pertanto non è stata aggiunta.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Impossibile aggiungere questa cassaforte. Errore: %1</translation>
    </message>
    <message>
        <source>The version file of the vault in %1 cannot be read.</source>
        <translation>Impossibile leggere il file di versione della cassaforte in %1.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Vuoi davvero rimuovere la cassaforte selezionata?</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into the vault %1, so it stays in the list:
%2</source>
        <translation>Impossibile salvare nella cassaforte %1 le modifiche a questi file, pertanto resta nell&apos;elenco:
%2</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it stays in the list with its changes.</source>
        <translation>Impossibile salvare la cassaforte %1, pertanto resta nell&apos;elenco con le sue modifiche.</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>L&apos;elemento selezionato non è una cassaforte.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Suggerimento password</translation>
    </message>
    <message>
        <source>The application %1 could not be started.</source>
        <translation>Impossibile avviare l&apos;applicazione %1.</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Crea password</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 non può continuare perché sull&apos;unità flash è già presente una cassaforte. Rimuovila e riprova.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Sull&apos;unità flash esiste già una cassaforte. Vuoi usarla?</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Nessun file di indice trovato per questa cassaforte. Esegui la riparazione!</translation>
    </message>
    <message>
        <source>Enter the password again:</source>
        <translation>Inserisci di nuovo la password:</translation>
    </message>
    <message>
        <source>The vault&apos;s key file cannot be read.</source>
        <translation>Impossibile leggere il file di chiave della cassaforte.</translation>
    </message>
    <message>
        <source>The passwords do not match. Do you want to try again?</source>
        <translation>Le password non corrispondono. Vuoi riprovare?</translation>
    </message>
    <message>
        <source>The vault on the flash drive is not encrypted, so it cannot be used.</source>
        <translation>La cassaforte sull&apos;unità flash non è crittografata, pertanto non può essere usata.</translation>
    </message>
    <message>
        <source>The folder on the flash drive is not a complete vault.</source>
        <translation>La cartella sull&apos;unità flash non è una cassaforte completa.</translation>
    </message>
    <message>
        <source>The vault on the flash drive is damaged and cannot be opened.</source>
        <translation>La cassaforte sull&apos;unità flash è danneggiata e non può essere aperta.</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>La password non è corretta. Riprova.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Hai superato il numero massimo (10) di tentativi di accesso. Devi attendere 1 minuto prima di accedere di nuovo.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Errore durante la lettura del file dei file system (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>La cassaforte sull&apos;unità flash non è presente. Vuoi crearne una nuova?</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella della cassaforte %1.</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation type="vanished">%1 non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Impossibile caricare questa cassaforte. Potrebbe trovarsi su un altro computer, oppure il file originale della cassaforte è stato rimosso manualmente. Errore: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Attendi il completamento dell&apos;indice di ricerca...</translation>
    </message>
    <message>
        <source>%1 must be started from its USB flash drive.</source>
        <translation>%1 deve essere avviato dalla sua unità flash USB.</translation>
    </message>
    <message>
        <source>%1 cannot create its private folder for opened files:
%2</source>
        <translation>%1 non può creare la propria cartella privata per i file aperti:
%2</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registrazione attivata. Il file di log verrà creato qui:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 è già in esecuzione.</translation>
    </message>
    <message>
        <source>A vault from a previous version was detected.
Please check the Brelwick website for upgrade instructions.</source>
        <translation>È stata rilevata una cassaforte di una versione precedente.
Consulta il sito web di Brelwick per le istruzioni di aggiornamento.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Contratto di licenza con l&apos;utente finale</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Guida introduttiva</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, protezione cassaforte: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% in uso)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>liberi sul disco su</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 non può continuare perché l&apos;unità USB in uso è stata rimossa. Fai clic su OK per uscire da %1</translation>
    </message>
    <message>
        <source>The drive of these opened files was removed, so changes to them can no longer be saved into their vault. Their unencrypted copies are kept here:
%1</source>
        <translation>L&apos;unità di questi file aperti è stata rimossa, pertanto le loro modifiche non possono più essere salvate nella cassaforte. Le copie non crittografate sono conservate qui:
%1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Cassaforte danneggiata!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Rilevato un danno alla cassaforte. Vuoi provare a ripararla ora?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Ripara ora</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Ripara più tardi</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Rimuovi file orfani</translation>
    </message>
    <message>
        <source>The vault %1 is no longer available, so the batch was stopped before its end.</source>
        <translation>La cassaforte %1 non è più disponibile, pertanto l&apos;operazione è stata interrotta prima del termine.</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Crittografia in corso...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>L&apos;applicazione non può aggiungere altri file perché il disco della cassaforte è pieno.</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sì a tutti</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so the moved files stay where they were.</source>
        <translation>Impossibile salvare la cassaforte %1, pertanto i file spostati restano dove si trovavano.</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>The changes to [%1] are not yet in the vault: they could not be saved into it. The file opens as you left it, and its changes go into the vault with its next save.</source>
        <translation>Le modifiche a [%1] non sono ancora nella cassaforte: non è stato possibile salvarle al suo interno. Il file si apre come l&apos;hai lasciato e le sue modifiche entreranno nella cassaforte al prossimo salvataggio.</translation>
    </message>
    <message>
        <source>The password could not be changed: %1 Your current password is still in force.</source>
        <translation>Impossibile modificare la password: %1 La password attuale resta valida.</translation>
    </message>
    <message>
        <source>the vault list could not be written.</source>
        <translation>impossibile scrivere l&apos;elenco delle casseforti.</translation>
    </message>
    <message>
        <source>the password hint could not be stored.</source>
        <translation>impossibile memorizzare il suggerimento della password.</translation>
    </message>
    <message>
        <source>the change could not be recorded on the drive.</source>
        <translation>impossibile registrare la modifica sull&apos;unità.</translation>
    </message>
    <message>
        <source>Your password has been changed, but the key files of these vaults could not be written: %1. Adding them on another computer still needs your previous password.</source>
        <translation>La password è stata modificata, ma non è stato possibile scrivere i file di chiave di queste casseforti: %1. Per aggiungerle su un altro computer serve ancora la password precedente.</translation>
    </message>
    <message>
        <source>Its files stay on the drive; Add Existing Vault brings it back.</source>
        <translation>I suoi file restano sull&apos;unità; con &quot;Aggiungi cassaforte esistente&quot; puoi recuperarla.</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Informazioni</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. Try again, or quit and lose its latest changes?</source>
        <translation>Impossibile salvare la cassaforte %1. Riprovare oppure uscire e perdere le ultime modifiche?</translation>
    </message>
    <message>
        <source>The list of vaults on this drive does not open these vaults, so they stay closed:
%1</source>
        <translation>L&apos;elenco delle casseforti su questa unità non apre queste casseforti, pertanto restano chiuse:
%1</translation>
    </message>
    <message>
        <source>The lock file %1 is not a readable file (it may be a folder or a link, or its permissions forbid reading it). Remove it or repair its permissions, then start %2 again.</source>
        <translation>Il file di blocco %1 non è un file leggibile (potrebbe essere una cartella o un collegamento, oppure i suoi permessi ne vietano la lettura). Rimuovilo o ripara i suoi permessi, quindi avvia di nuovo %2.</translation>
    </message>
    <message>
        <source>%1 was started from this drive on the computer &quot;%2&quot; on %3 and has not ended there properly, or still runs there.

Take over? Only do so when %1 no longer runs on &quot;%2&quot;.</source>
        <translation>%1 è stato avviato da questa unità sul computer &quot;%2&quot; il %3 e non è terminato correttamente, oppure è ancora in esecuzione lì.

Subentrare? Fallo solo se %1 non è più in esecuzione su &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Subentra</translation>
    </message>
    <message>
        <source>The key files of these vaults still could not be written: %1. Adding them on another computer still needs an earlier password until there is room on their drive.</source>
        <translation>I file di chiave di queste casseforti non sono ancora stati scritti: %1. Per aggiungerle su un altro computer servirà ancora una password precedente finché non ci sarà spazio sulla loro unità.</translation>
    </message>
    <message>
        <source>[%1] cannot be pasted here: it was copied or cut in a vault with another key. Items not pasted: %2.</source>
        <translation>[%1] non può essere incollato qui: è stato copiato o tagliato in una cassaforte con un’altra chiave. Elementi non incollati: %2.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1]. Files not extracted: %2.</source>
        <translation>L’estrazione si è interrotta a [%1]. File non estratti: %2.</translation>
    </message>
    <message>
        <source>The files cannot be extracted to [%1]: they need %2, but its disk has only %3 free.</source>
        <translation>Non è possibile estrarre i file in [%1]: richiedono %2, ma il suo disco ha solo %3 liberi.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1] because the disk is full. Files not extracted: %2.</source>
        <translation>L’estrazione si è interrotta a [%1] perché il disco è pieno. File non estratti: %2.</translation>
    </message>
    <message>
        <source>The vault holds another item of the same name in the same folder, so [%1] was not extracted. Items not extracted: %2.</source>
        <translation>La cassaforte contiene un altro elemento con lo stesso nome nella stessa cartella, quindi [%1] non è stato estratto. Elementi non estratti: %2.</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: cannot write %2: %3</source>
        <translation>Impossibile aprire il file [%1]: impossibile scrivere %2: %3</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: %2</source>
        <translation>Impossibile aprire il file [%1]: %2</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Spostamento degli elementi...</translation>
    </message>
    <message>
        <source>The drive of the vault %1 was removed, so [%2] was not added. Files not added: %3.</source>
        <translation>L&apos;unità della cassaforte %1 è stata rimossa, quindi [%2] non è stato aggiunto. File non aggiunti: %3.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so [%2] was not added. Files not added: %3.</source>
        <translation>Impossibile salvare la cassaforte %1, quindi [%2] non è stato aggiunto. File non aggiunti: %3.</translation>
    </message>
    <message>
        <source>Hidden items in the chosen folders were not added: %1.</source>
        <translation>Elementi nascosti nelle cartelle scelte non aggiunti: %1.</translation>
    </message>
    <message>
        <source>Links to folders were not followed: %1.</source>
        <translation>Collegamenti a cartelle non seguiti: %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>Impossibile creare la cartella %1
Errore: %2</translation>
    </message>
    <message>
        <source>The new name must not be empty.</source>
        <translation>Il nuovo nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>The folder %1 lies inside the vault folder %2. Please choose a folder outside every vault.</source>
        <translation>La cartella %1 si trova nella cartella della cassaforte %2. Scegli una cartella esterna a ogni cassaforte.</translation>
    </message>
    <message>
        <source>The folder %1 is the settings folder of %2. Please choose another folder.</source>
        <translation>La cartella %1 è la cartella delle impostazioni di %2. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The folder %1 holds the settings folder of %2. Please choose another folder.</source>
        <translation>La cartella %1 contiene la cartella delle impostazioni di %2. Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.</source>
        <translation>La cartella %1 contiene la cartella della cassaforte %2. Scegli una cartella che non contenga casseforti.</translation>
    </message>
    <message>
        <source>These folders beside your vaults have the names a restore gives its copies, but nothing proves that a restore left them, so they were kept:
%1
Look through them and remove them yourself when you no longer need them.</source>
        <translation>Queste cartelle accanto alle tue casseforti hanno i nomi che un ripristino dà alle sue copie, ma nulla prova che le abbia lasciate un ripristino, quindi sono state conservate:
%1
Controllale e rimuovile tu stesso quando non ti servono più.</translation>
    </message>
    <message>
        <source>These entries of the list of vaults were not opened, and nothing was written for them:
%1</source>
        <translation>Queste voci dell&apos;elenco delle casseforti non sono state aperte e per esse non è stato scritto nulla:
%1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Switch between the panes</source>
        <translation>Passa da un riquadro all&apos;altro</translation>
    </message>
    <message>
        <source>Context menu of the current item</source>
        <translation>Menu contestuale dell&apos;elemento corrente</translation>
    </message>
    <message>
        <source>a special file (a pipe, a socket or a device)</source>
        <translation>un file speciale (una pipe, un socket o un dispositivo)</translation>
    </message>
    <message>
        <source>a folder that cannot be read</source>
        <translation>una cartella che non può essere letta</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>un nome che non può essere memorizzato</translation>
    </message>
    <message>
        <source>changed while it was added</source>
        <translation>modificato durante l&apos;aggiunta</translation>
    </message>
    <message>
        <source>%1 of the chosen items were not added. The details name each one and why.</source>
        <translation>%1 degli elementi scelti non sono stati aggiunti. I dettagli indicano ciascuno e il motivo.</translation>
    </message>
    <message>
        <source>The file being added: %1</source>
        <translation>Il file che si sta aggiungendo: %1</translation>
    </message>
    <message>
        <source>Items not added: %1.</source>
        <translation>Elementi non aggiunti: %1.</translation>
    </message>
    <message>
        <source>Files opened from your vaults were still open in other programs at the lock. What they saved before is in the vault; what they save now is kept encrypted until you log in.</source>
        <translation>Alcuni file aperti dalle sue casseforti erano ancora aperti in altri programmi al momento del blocco. Ciò che hanno salvato prima è nella cassaforte; ciò che salvano ora resta cifrato fino al suo accesso.</translation>
    </message>
    <message>
        <source>The lock stopped a synchronization before it ended; what it had copied is kept. Start it again to finish it.</source>
        <translation>Il blocco ha interrotto una sincronizzazione prima della fine; ciò che aveva già copiato viene conservato. Avviarla di nuovo per completarla.</translation>
    </message>
    <message>
        <source>These files were open in other programs at the lock:
%1</source>
        <translation>Questi file erano aperti in altri programmi al momento del blocco:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock is now in the vault:
%1</source>
        <translation>Ciò che vi è stato salvato dopo il blocco è ora nella cassaforte:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock could not be put into the vault; it is kept and tried again with the next save and at the next login:
%1</source>
        <translation>Ciò che vi è stato salvato dopo il blocco non è stato messo nella cassaforte; viene conservato e si riprova al prossimo salvataggio e al prossimo accesso:
%1</translation>
    </message>
    <message>
        <source>Your password has been changed, but saves made while the window was locked could not be written again for it; they open with your previous password only.</source>
        <translation>La password è stata cambiata, ma i salvataggi fatti mentre la finestra era bloccata non hanno potuto essere riscritti per essa; si aprono solo con la password precedente.</translation>
    </message>
    <message>
        <source>Another program changed the same files in this vault at the same time. This program&apos;s versions are kept:
%1</source>
        <translation>Un altro programma ha modificato gli stessi file di questa cassaforte nello stesso momento. Le versioni di questo programma sono conservate:
%1</translation>
    </message>
    <message>
        <source>The other program&apos;s versions are kept beside them:
%1</source>
        <translation>Le versioni dell&apos;altro programma sono conservate accanto:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Seleziona lingua]</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>La mia cassaforte</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Il mio computer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra degli strumenti principale</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nuova cassaforte</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nuova unità flash</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Disconnetti cassaforte</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Assistenza online...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Rimuovi cartella</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Salva file in</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Aggiungi cassaforte esistente</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Sposta nella cartella...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostra versioni precedenti</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Vai all&apos;inizio</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Backup dati</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Ripristina dati</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostra nel Finder</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Backup cassaforte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>Il suggerimento non può essere uguale alla password</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Usa solo caratteri inglesi</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Unità flash USB</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Spostamento dell&apos;elemento...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>Impossibile spostare</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Spostamento del file...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Copia del file in corso...</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nome di classe non valido nell&apos;archivio.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Aggiungi qui una cassaforte</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Aggiungi qui un file o crea una cartella</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>I miei file protetti</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nome dell&apos;elemento duplicato.</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Elaborazione degli elementi...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copia dell&apos;elemento in corso...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>In questa posizione esiste già un elemento con lo stesso nome. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sì </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sì a tutti</translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Spostamento non riuscito</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Copia non riuscita</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>MorVaneLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Codice di risposta errato.</translation>
    </message>
</context>
<context>
    <name>MorvaneLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Accesso utente</translation>
    </message>
    <message>
        <source>Varnel Charger</source>
        <translation>Varnel Charger</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Inserisci il tuo indirizzo email:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Inserisci la tua password:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Per reimpostare la password, fai clic sul link qui sotto</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Reimposta password</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>La password e l&apos;indirizzo email non sono corretti. Riprova.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>La password o l&apos;indirizzo email sono vuoti. Riprova.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>Il servizio di accesso cloud non è raggiungibile. Controlla la connessione a Internet.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>Numero massimo di tentativi superato. Attendi 1 minuto prima di riprovare.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>La password o l&apos;indirizzo email non sono corretti. Riprova.</translation>
    </message>
</context>
<context>
    <name>MorvaneRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Welcome to Brelwick!</source>
        <translation>Benvenuto in Brelwick!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Con questo prodotto puoi proteggere con una password i tuoi preziosi documenti, foto e altri file! Puoi anche eseguire il backup dei tuoi dati con l&apos;utilità di backup inclusa.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Benvenuto nella procedura guidata per i nuovi dispositivi.

Questa procedura guidata ti accompagna nella configurazione di una nuova unità flash autonoma.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Seleziona un&apos;unità USB dall&apos;elenco qui sotto </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Pellmark is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Pellmark sta scaricando e copiando i dati per rendere portatile la tua unità flash USB. L&apos;operazione può richiedere alcuni minuti</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Download dei file di installazione</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copia dei dati sull&apos;unità flash</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Dispositivo configurato correttamente!

Ora puoi chiudere questa procedura guidata e rimuovere il dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - Nuova unità flash</translation>
    </message>
    <message>
        <source>This drive is already in use: it holds the settings of %1. Please choose another drive.</source>
        <translation>Questa unità è già in uso: contiene le impostazioni di %1. Scegli un&apos;altra unità.</translation>
    </message>
    <message>
        <source>This drive already holds a list of vaults. Please choose another drive.</source>
        <translation>Questa unità contiene già un elenco di casseforti. Scegli un&apos;altra unità.</translation>
    </message>
    <message>
        <source>This drive already holds a vault. Please choose another drive.</source>
        <translation>Questa unità contiene già una cassaforte. Scegli un&apos;altra unità.</translation>
    </message>
    <message>
        <source>This drive cannot be written to. Please choose another drive.</source>
        <translation>Impossibile scrivere su questa unità. Scegli un&apos;altra unità.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Operazione non riuscita: %1</translation>
    </message>
    <message>
        <source>%1 cannot be created on the drive.</source>
        <translation>Impossibile creare %1 sull&apos;unità.</translation>
    </message>
    <message>
        <source>The setup files could not be read.</source>
        <translation>Impossibile leggere i file di installazione.</translation>
    </message>
    <message>
        <source>Writing %1 failed. The drive may be full.</source>
        <translation>Scrittura di %1 non riuscita. L&apos;unità potrebbe essere piena.</translation>
    </message>
    <message>
        <source>The drive could not be prepared: %1</source>
        <translation>Impossibile preparare l&apos;unità: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>Impossibile creare la cartella %1 sull&apos;unità.</translation>
    </message>
    <message>
        <source>Unable to write vault structure.</source>
        <translation>Impossibile scrivere la struttura della cassaforte.</translation>
    </message>
    <message>
        <source>The list of vaults could not be written to the drive.</source>
        <translation>Impossibile scrivere l&apos;elenco delle casseforti sull&apos;unità.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written to the drive.</source>
        <translation>Impossibile scrivere il file di chiave della nuova cassaforte sull&apos;unità.</translation>
    </message>
    <message>
        <source>This drive already holds a folder %1 that is not the program&apos;s. Please choose another drive.</source>
        <translation>Questa unità contiene già una cartella %1 che non è del programma. Scegliere un&apos;altra unità.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Timeout dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Timeout in minuti:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = timeout disattivato</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Scadenza della password</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Scadenza in giorni:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Conferma eliminazione file</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Crittografia</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Metodo di crittografia preferito:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES a 128 bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES a 256 bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES a 512 bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES a 1024 bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opzioni di backup</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Percorso di backup</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Dati applicazioni</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservazione dei backup</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Attiva la conservazione automatica dei backup</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Numero di backup da conservare:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opzioni di montaggio</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Percorso di montaggio</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>Attivando questa opzione l&apos;utente può cambiare la password di una singola cassaforte.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Attiva l&apos;opzione di password separata per cassaforte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Per rendere effettive queste modifiche è necessario riavviare l&apos;applicazione</translation>
    </message>
    <message>
        <source>The settings could not be saved. They apply until the application ends.</source>
        <translation>Impossibile salvare le impostazioni. Restano valide fino alla chiusura dell&apos;applicazione.</translation>
    </message>
</context>
<context>
    <name>ProblemReportSender</name>
    <message>
        <source>Sending Report. . .</source>
        <translation>Invio della segnalazione. . .</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>Errore durante l&apos;invio della segnalazione!
%2 (%1)</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>La segnalazione è stata inviata correttamente!</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Invia segnalazione</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Quit and lose the changes</source>
        <translation>Esci e perdi le modifiche</translation>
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
        <translation>La risposta del server supera %1 byte</translation>
    </message>
    <message>
        <source>The transfer is too slow: it was ended after %1 seconds</source>
        <translation>Il trasferimento è troppo lento: è stato interrotto dopo %1 secondi</translation>
    </message>
    <message>
        <source>The server did not complete its answer within %1 seconds</source>
        <translation>Il server non ha completato la risposta entro %1 secondi</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source> - User Login</source>
        <translation> - Accesso utente</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Benvenuto nella procedura guidata di ripristino.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Questa procedura guidata ti accompagna nel ripristino dei dati attuali da un backup precedente.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Scegli la posizione da ripristinare dal file di backup e fai clic su &quot;Avanti&quot; per procedere.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleziona il backup da ripristinare e fai clic su &quot;Avanti&quot; per procedere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La chiave di crittografia del backup selezionato non è disponibile. &lt;/p&gt;&lt;p&gt;Nel backup è presente una copia della chiave, ma è protetta da una password.&lt;/p&gt;&lt;p&gt;Inserisci la password in uso al momento del backup e fai clic su &quot;Avanti&quot; per procedere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La password inserita non è corretta. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Torna indietro e riprova.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Facendo clic su &quot;Ripristina&quot; tutti i dati della cassaforte selezionata verranno sostituiti con quelli del backup.&lt;/p&gt;&lt;p&gt;Fai clic su &quot;Indietro&quot; se prima di procedere devi apportare modifiche.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ripristino dei dati di backup in corso.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Non sono disponibili altri file di backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dati ripristinati correttamente!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Ora puoi chiudere questa procedura guidata e accedere ai dati ripristinati.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Procedura guidata di ripristino</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Seleziona la cassaforte da ripristinare</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Altra cassaforte non in elenco</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; in %2 will be replaced.</source>
        <translation>La cassaforte &quot;%1&quot; in %2 verrà sostituita.</translation>
    </message>
    <message>
        <source>The backup will become a new vault in a folder that you choose.</source>
        <translation>Il backup diventerà una nuova cassaforte in una cartella a tua scelta.</translation>
    </message>
    <message>
        <source>There is no vault that the backup could replace.</source>
        <translation>Non esiste una cassaforte che il backup possa sostituire.</translation>
    </message>
    <message>
        <source>The vault to restore is no longer in the list.</source>
        <translation>La cassaforte da ripristinare non è più nell&apos;elenco.</translation>
    </message>
    <message>
        <source>The backup could not be restored.</source>
        <translation>Impossibile ripristinare il backup.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Scegli la cartella in cui salvare la cassaforte.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was changed.</source>
        <translation>Impossibile copiare completamente il backup. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The backup does not hold a vault that opens with its key. Nothing was changed.</source>
        <translation>Il backup non contiene una cassaforte che si apra con la sua chiave. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The files of the vault folder could not be carried over. Nothing was changed.</source>
        <translation>Impossibile trasferire i file della cartella della cassaforte. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced. Nothing was changed.</source>
        <translation>Impossibile sostituire la cartella della cassaforte. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened. Nothing was changed.</source>
        <translation>Impossibile aprire la cassaforte ripristinata. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>The chosen folder does not exist.</source>
        <translation>La cartella scelta non esiste.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup is damaged: %1 cannot be read. Nothing was changed.</source>
        <translation>Il backup è danneggiato: impossibile leggere %1. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The restore could not be taken back completely. Your previous vault is kept in the folder %1.</source>
        <translation>Non è stato possibile annullare completamente il ripristino. La cassaforte precedente è conservata nella cartella %1.</translation>
    </message>
    <message>
        <source>The restore could not be prepared. Nothing was changed.</source>
        <translation>Non è stato possibile preparare il ripristino. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Your previous vault did not open again in the folder %1. The backup is still in %2.</source>
        <translation>La cassaforte precedente non si è riaperta nella cartella %1. Il backup si trova ancora in %2.</translation>
    </message>
    <message>
        <source>The restore left the folder %1.</source>
        <translation>Il ripristino ha lasciato la cartella %1.</translation>
    </message>
    <message>
        <source>&quot;Repair vault&quot; in the vault&apos;s properties or another restore can bring the vault back.</source>
        <translation>&quot;Ripara cassaforte&quot; nelle proprietà della cassaforte o un altro ripristino possono recuperarla.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced.</source>
        <translation>Impossibile sostituire la cartella della cassaforte.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened.</source>
        <translation>Impossibile aprire la cassaforte ripristinata.</translation>
    </message>
    <message>
        <source>The restored vault could not be saved.</source>
        <translation>Impossibile salvare la cassaforte ripristinata.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Pellmark - New Version Available</source>
        <translation>Pellmark - Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Pellmark - Updates configuration</source>
        <translation>Pellmark - Configurazione aggiornamenti</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Con quale frequenza vuoi verificare la disponibilità di aggiornamenti?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una volta alla settimana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Ogni due settimane</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una volta al mese</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Verifica aggiornamenti ora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Grazie per aver scelto %1
Stai usando %1 %2. Al momento non sono disponibili aggiornamenti.
Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Avvia ora la sincronizzazione dei file.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>C&apos;è %n file da sincronizzare.</numerusform>
            <numerusform>Ci sono %n file da sincronizzare.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VaultIndexRepair</name>
    <message>
        <source>The vault folder %1 cannot be read; nothing was changed.</source>
        <translation>Impossibile leggere la cartella della cassaforte %1; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read; nothing was changed.</source>
        <translation>Impossibile leggere la cartella %1; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>No content files were found in %1; nothing was changed.</source>
        <translation>Nessun file di contenuto trovato in %1; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The vault key does not match its files</source>
        <translation>La chiave della cassaforte non corrisponde ai suoi file</translation>
    </message>
    <message>
        <source>The repaired index could not be saved; the vault&apos;s index files were left as they were.</source>
        <translation>Impossibile salvare l&apos;indice riparato; i file di indice della cassaforte non sono stati modificati.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Riparazione completata.</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed.</source>
        <translation>Riparazione annullata; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The vault changed while it was being repaired; nothing was changed.</source>
        <translation>La cassaforte è cambiata durante la riparazione; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Avvio della riparazione del file indice</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Items restored from folder indexes: %1
Items restored from content file headers: %2</source>
        <translation>Elementi ripristinati dagli indici delle cartelle: %1
Elementi ripristinati dalle intestazioni dei file di contenuto: %2</translation>
    </message>
</context>
<context>
    <name>ZELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Seleziona una cartella di destinazione:</translation>
    </message>
</context>
<context>
    <name>ZELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Impossibile aprire il file %1 in lettura
Errore: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Impossibile aprire il file %1 in scrittura
Errore: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
</context>
<context>
    <name>ZELFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Il file %1 non esiste</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>Il file [%1] non è valido e non può essere aperto né decrittografato. È danneggiato, è stato manomesso oppure appartiene a un&apos;altra licenza.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Puoi eliminare il riferimento al file oppure verificare che l&apos;unità sia collegata e riprovare.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Il file [%1] è bloccato.
Chiudi l&apos;applicazione che blocca il file e riprova.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>Il file crittografato non esiste.</translation>
    </message>
</context>
<context>
    <name>ZELFileSystem</name>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nome dell&apos;elemento corrente non valido.</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be read: the file is damaged or incomplete. It has been left unchanged.</source>
        <translation>Impossibile leggere l&apos;elenco delle casseforti: il file è danneggiato o incompleto. Non è stato modificato.</translation>
    </message>
    <message>
        <source>%1: its folder holds the program&apos;s settings</source>
        <translation>%1: la sua cartella contiene le impostazioni del programma</translation>
    </message>
    <message>
        <source>%1: the same vault as %2 (the same id)</source>
        <translation>%1: la stessa cassaforte di %2 (lo stesso identificativo)</translation>
    </message>
    <message>
        <source>%1: the same folder as %2</source>
        <translation>%1: la stessa cartella di %2</translation>
    </message>
</context>
<context>
    <name>ZELFileWatcher</name>
    <message>
        <source>%1 was changed in the vault while it was open here (by a synchronization or another program). Both versions are kept: your changes are saved beside it as %2, and further saves of the open file go there.</source>
        <translation>%1 è stato modificato nella cassaforte mentre era aperto qui (da una sincronizzazione o da un altro programma). Entrambe le versioni sono conservate: le tue modifiche sono salvate accanto come %2, e i successivi salvataggi del file aperto andranno lì.</translation>
    </message>
    <message>
        <source>The vault %1 is not available now: its drive or its folder is gone. The changes to %2 are kept in the working copy %3 and go into the vault with the next save once the vault is back.</source>
        <translation>La cassaforte %1 non è disponibile ora: la sua unità o la sua cartella non c&apos;è più. Le modifiche a %2 restano nella copia di lavoro %3 e andranno nella cassaforte con il prossimo salvataggio, quando la cassaforte sarà di nuovo presente.</translation>
    </message>
    <message>
        <source>The vault file of the working copy %1 is no longer there; the changes could not be saved into the vault.</source>
        <translation>Il file della cassaforte della copia di lavoro %1 non esiste più; impossibile salvare le modifiche nella cassaforte.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation type="vanished">Impossibile salvare la cassaforte %1.</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into their vaults. The unencrypted copies are kept here:
%1</source>
        <translation>Impossibile salvare nelle rispettive casseforti le modifiche a questi file. Le copie non crittografate sono conservate qui:
%1</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: the vault %2 could not be saved.</source>
        <translation type="vanished">Non è stato possibile salvare nella cassaforte le modifiche a %1: non è stato possibile salvare la cassaforte %2.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: %2</source>
        <translation>Non è stato possibile salvare nella cassaforte le modifiche a %1: %2</translation>
    </message>
</context>
<context>
    <name>ZELItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Aggiornamento delle informazioni sulla cartella</translation>
    </message>
</context>
<context>
    <name>ZELProblemReport</name>
    <message>
        <source>A problem occured during the execution of this application.</source>
        <translation>Si è verificato un problema durante l&apos;esecuzione di questa applicazione.</translation>
    </message>
    <message>
        <source>Please click Ok to report this problem or Cancel to quit.</source>
        <translation>Fare clic su OK per segnalare il problema o su Annulla per uscire.</translation>
    </message>
    <message>
        <source>If you have this same problem more often and can tell us</source>
        <translation>Se lo stesso problema si ripete spesso e può dirci</translation>
    </message>
    <message>
        <source>how to reproduce it, please contact %5</source>
        <translation>come riprodurlo, contatti %5</translation>
    </message>
    <message>
        <source>Please download the latest beta from our download page and verify</source>
        <translation>Scarichi l&apos;ultima beta dalla nostra pagina di download e verifichi</translation>
    </message>
    <message>
        <source>if the problem is still in the latest beta. The download link for</source>
        <translation>se il problema è ancora presente. Il link per scaricare le</translation>
    </message>
    <message>
        <source>beta releases is at the bottom of the download page.</source>
        <translation>versioni beta si trova in fondo alla pagina di download.</translation>
    </message>
    <message>
        <source>Problem data:</source>
        <translation>Dati del problema:</translation>
    </message>
    <message>
        <source>Filename: %1 (%2)</source>
        <translation>Nome del file: %1 (%2)</translation>
    </message>
    <message>
        <source>Function: %3 condition %4</source>
        <translation>Funzione: %3 condizione %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Si è verificato un problema</translation>
    </message>
</context>
<context>
    <name>ZELProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Crittografia in corso...</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Tempo rimanente stimato: 0,00 minuti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tempo rimanente stimato:</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <translation>
            <numerusform>secondo</numerusform>
            <numerusform>secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>ora</numerusform>
            <numerusform>ore</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZELPromisedMimeData</name>
    <message>
        <source>The items cannot be handed to the other program: their decrypted copies need %1, but the private folder for them, %2, has only %3 free.</source>
        <translation>Gli elementi non possono essere passati all&apos;altro programma: le loro copie decrittografate richiedono %1, ma la cartella privata per esse, %2, ha solo %3 liberi.</translation>
    </message>
</context>
<context>
    <name>ZELSync</name>
    <message>
        <source>Sync failed: the vault %1 is not available, its drive or its folder is gone</source>
        <translation>Sincronizzazione non riuscita: la cassaforte %1 non è disponibile, la sua unità o la sua cartella non c&apos;è più</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Sincronizzazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Avvio in corso...</translation>
    </message>
    <message>
        <source>Sync failed: the vault is not open</source>
        <translation>Sincronizzazione non riuscita: la cassaforte non è aperta</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Nessun peer di sincronizzazione definito.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Skipped %1: the folder holds the vault or lies inside it</source>
        <translation>%1 ignorato: la cartella contiene la cassaforte o si trova al suo interno</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Impossibile leggere il file di stato della sincronizzazione</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Sincronizzazione non riuscita: il peer non esiste</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Skipped %1: the path leads outside the synchronized folder</source>
        <translation>%1 ignorato: il percorso esce dalla cartella sincronizzata</translation>
    </message>
    <message>
        <source>Skipped %1: a folder of that name is in the vault</source>
        <translation>%1 ignorato: nella cassaforte c&apos;è una cartella con quel nome</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Impossibile scrivere il file di stato della sincronizzazione</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read (error %2).</source>
        <translation>Impossibile leggere la cartella della cassaforte %1 (errore %2).</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on a disk</source>
        <translation>%1 ignorato: il nome non può essere usato su un disco</translation>
    </message>
    <message>
        <source>Not synchronized, the names differ only in letter case: %1</source>
        <translation>Non sincronizzato, i nomi differiscono solo per maiuscole e minuscole: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on this disk</source>
        <translation>%1 ignorato: il nome non può essere usato su questo disco</translation>
    </message>
    <message>
        <source>Skipped %1: its modification time is not valid</source>
        <translation>%1 ignorato: la data di modifica non è valida</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be stored in a vault</source>
        <translation>%1 ignorato: il nome non può essere memorizzato in una cassaforte</translation>
    </message>
    <message>
        <source>Skipped %1: it changed on both sides and could not be renamed</source>
        <translation>%1 ignorato: è stato modificato su entrambi i lati e non è stato possibile rinominarlo</translation>
    </message>
    <message>
        <source>Changed on both sides: the disk&apos;s version of %1 is kept as %2</source>
        <translation>Modificato su entrambi i lati: la versione di %1 sul disco viene conservata come %2</translation>
    </message>
    <message>
        <source>Changed on both sides: the vault&apos;s version of %1 is kept as %2</source>
        <translation>Modificato su entrambi i lati: la versione di %1 nella cassaforte viene conservata come %2</translation>
    </message>
    <message>
        <source>The last synchronization was not completed: nothing is deleted this time, missing files are copied again</source>
        <translation>L&apos;ultima sincronizzazione non è stata completata: questa volta non viene eliminato nulla e i file mancanti vengono copiati di nuovo</translation>
    </message>
    <message>
        <source>Skipped, larger than 4 GiB, which this disk cannot hold: %1</source>
        <translation>Ignorato, più grande di 4 GiB, che questo disco non può contenere: %1</translation>
    </message>
    <message>
        <source>Sync failed: the files copied to the disk could not be written</source>
        <translation>Sincronizzazione non riuscita: impossibile scrivere i file copiati sul disco</translation>
    </message>
    <message>
        <source>Sync failed: the vault could not be saved</source>
        <translation>Sincronizzazione non riuscita: impossibile salvare la cassaforte</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Avvio della sincronizzazione su %1: %2 con %3</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Avvio dell&apos;analisi su %1: %2 con %3</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>Copia di %1 dalla cassaforte al disco: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>Copia di %1 dal disco alla cassaforte: %2</translation>
    </message>
    <message>
        <source>Skipped, links are not followed: %1</source>
        <translation>Ignorati, i collegamenti non vengono seguiti: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the folder cannot be read</source>
        <translation>%1 ignorato: la cartella non può essere letta</translation>
    </message>
    <message>
        <source>Skipped %1: it is not a regular file or folder</source>
        <translation>%1 ignorato: non è né un file normale né una cartella</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied</source>
        <translation>%1 ignorato: è stato modificato durante la copia</translation>
    </message>
    <message>
        <source>Skipped %1: its content in the vault is damaged or missing</source>
        <translation>%1 ignorato: il suo contenuto nella cassaforte è danneggiato o mancante</translation>
    </message>
    <message>
        <source>Skipped %1: it cannot be read (%2)</source>
        <translation>%1 ignorato: non può essere letto (%2)</translation>
    </message>
    <message>
        <source>Skipped %1: it or its folder was removed from the disk during the run</source>
        <translation>%1 ignorato: esso o la sua cartella è stato rimosso dal disco durante l’esecuzione</translation>
    </message>
</context>
<context>
    <name>ZELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Avanzamento della sincronizzazione:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Sincronizzazione della cassaforte %1 di %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Nessun elemento sincronizzato</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Sincronizzazione completata.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Riparazione completata.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors. See the log for details.</source>
        <translation>Sincronizzazione terminata con errori. Per i dettagli consulta il log.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Verifica eliminazione file</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Il file indicato qui sotto verrà eliminato definitivamente. Vuoi continuare?
Se continui, non potrai recuperare questo file.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Non eliminare</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Ricorda la mia scelta e non chiedere più</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>ZELUpdateCheck</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Verifica degli aggiornamenti in corso... attendi</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nuova versione disponibile</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configurazione aggiornamenti</translation>
    </message>
</context>
<context>
    <name>ZELUpdateDownload</name>
    <message>
        <source>Downloading the update...              </source>
        <translation>Download dell&apos;aggiornamento in corso...              </translation>
    </message>
    <message>
        <source>there is no private temporary folder</source>
        <translation>non esiste una cartella temporanea privata</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>nome file non valido</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Sono accettati solo indirizzi https: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossibile salvare il file %1: %2.</translation>
    </message>
    <message>
        <source>the signature is too large</source>
        <translation>la firma è troppo grande</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Troppi reindirizzamenti</translation>
    </message>
    <message>
        <source>Redirect to an address that is not https refused: %1</source>
        <translation>Reindirizzamento a un indirizzo non https rifiutato: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 %2</source>
        <translation>Risposta inattesa %1 %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Operazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Download della firma non riuscito.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Installazione non riuscita.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Impossibile aggiornare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>L&apos;applicazione ora applicherà l&apos;aggiornamento e si riavvierà.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Il programma di aggiornamento non è riuscito a impostare le autorizzazioni.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Impossibile avviare il programma di aggiornamento.</translation>
    </message>
    <message>
        <source>The update offers version %1, which is older than the running version %2. It is not installed.</source>
        <translation>L&apos;aggiornamento offre la versione %1, che è precedente alla versione in esecuzione %2. Non viene installato.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
</context>
<context>
    <name>ZelFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome cartella:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Numero totale di file:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Spazio di archiviazione totale:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Percorso completo:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ZelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Versione della cassaforte:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo di crittografia:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Numero totale di file:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Spazio di archiviazione totale:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Percorso fisico completo:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Imposta password della cassaforte</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Ripara cassaforte</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Peer di sincronizzazione:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Cartella locale</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Cartella della cassaforte</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The folder %1 cannot be synchronised with this vault: it holds the vault&apos;s own files or lies among them.</source>
        <translation>La cartella %1 non può essere sincronizzata con questa cassaforte: contiene i file della cassaforte stessa o si trova tra di essi.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Scegli una cartella con cui sincronizzare:</translation>
    </message>
    <message>
        <source>The vault&apos;s key could not be confirmed on its index file. The vault password was not set.</source>
        <translation>Impossibile verificare la chiave della cassaforte sul suo file di indice. La password della cassaforte non è stata impostata.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Inserisci una nuova password per crittografare la chiave:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Riprova e inserisci una password</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be read. The vault password was not set.</source>
        <translation>Impossibile leggere il file di chiave della cassaforte. La password della cassaforte non è stata impostata.</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be written. The vault password was not set.</source>
        <translation>Impossibile scrivere il file di chiave della cassaforte. La password della cassaforte non è stata impostata.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Vuoi aggiornare la cassaforte alla versione più recente?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded; it keeps its format.</source>
        <translation>Impossibile aggiornare la cassaforte; mantiene il suo formato.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Avanzamento della riparazione</translation>
    </message>
</context>
<context>
    <name>morvane_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contratto di licenza con l&apos;utente finale</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Leggi attentamente il seguente contratto di licenza</translation>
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
&lt;p&gt;&lt;b&gt;CONTRATTO DI LICENZA CON L&apos;UTENTE FINALE DI BRELWICK (TESTO PROVVISORIO)&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Questo contratto provvisorio sostituisce le condizioni di licenza definitive, che saranno fornite dall&apos;editore. È un contratto tra te e l&apos;editore di Brelwick (il &quot;Software&quot;) relativo alla copia del Software presente su questa unità.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Uso.&lt;/b&gt; Puoi usare il Software su qualsiasi computer a cui colleghi l&apos;unità che lo contiene, per conservare i tuoi file in casseforti crittografate.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. I tuoi dati.&lt;/b&gt; Il Software crittografa i tuoi file con la tua password. Senza di essa nessuno, nemmeno l&apos;editore, può recuperare i tuoi file. Conserva la password in un luogo sicuro ed esegui il backup delle tue casseforti.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Limitazioni.&lt;/b&gt; Non puoi vendere, noleggiare o concedere in sublicenza il Software, né rimuoverne le note.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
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
&lt;p&gt;&lt;b&gt;4. Aggiornamenti e uso della rete.&lt;/b&gt; Il Software può verificare la disponibilità di aggiornamenti e può inviare una segnalazione di problemi solo con il tuo consenso. Le tue password e chiavi non vengono mai inviate.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Nessuna garanzia.&lt;/b&gt; Il Software è fornito &quot;così com&apos;è&quot;, senza garanzie di alcun tipo, nei limiti consentiti dalla legge.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Limitazione di responsabilità.&lt;/b&gt; Nei limiti consentiti dalla legge, l&apos;editore non è responsabile di alcuna perdita di dati o di altri danni derivanti dall&apos;uso del Software.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;7. Privacy.&lt;/b&gt; Il modo in cui l&apos;editore tratta le informazioni personali è descritto nella sua Informativa sulla privacy.&lt;/p&gt;
&lt;p&gt;Selezionando la casella qui sotto confermi di aver letto e di accettare questo contratto.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>Ho letto e accetto il contratto di licenza e </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>l&apos;Informativa sulla privacy</translation>
    </message>
</context>
<context>
    <name>morvane_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protezione dei dati</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 modi per proteggere i tuoi file</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Trascina i file nella schermata principale</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copia e incolla i file nella schermata principale</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Fai clic sul pulsante &quot;Aggiungi file&quot; per cercare e aggiungere file</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Usa &quot;Backup dati&quot; per proteggere i tuoi dati dalla perdita</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
</TS>
