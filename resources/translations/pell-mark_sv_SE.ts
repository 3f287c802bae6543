<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>privacy statement</source>
        <translation>integritetspolicy</translation>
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
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Ange ditt nuvarande lösenord:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Ange ditt nya lösenord:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Ange ditt nya lösenord igen:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Lösenordstips: (valfritt)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Här kan du skriva ett lösenordstips som hjälper dig att komma ihåg ditt lösenord.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Välj ett ord eller en fras som är tydlig nog att påminna dig, men vag nog&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;för att ingen ska kunna gissa ditt lösenord.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Exempel: om ditt lösenord är &amp;quot;SilverHarbour&amp;quot; kan ditt tips vara &amp;quot;båtar&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Lösenordsstyrka:</translation>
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
        <translation>Använd fler än 6 tecken</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Använd stora och små bokstäver</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Använd siffror och bokstäver</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Använd specialtecken (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>Vill du verkligen ta bort filen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Ställ inte den här frågan igen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?</source>
        <translation>Vill du verkligen ta bort mappen?</translation>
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
        <translation>Skapa lösenord</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Skapa ditt lösenord:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bekräfta ditt lösenord:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Lösenordstips: (valfritt)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Här kan du skriva ett lösenordstips som hjälper dig att komma ihåg ditt lösenord.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Välj ett ord eller en fras som är tydlig nog att påminna dig, men vag nog&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;för att ingen ska kunna gissa ditt lösenord.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Exempel: om ditt lösenord är &amp;quot;SilverHarbour&amp;quot; kan ditt tips vara &amp;quot;båtar&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Lösenordsstyrka:</translation>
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
        <translation>Använd fler än 6 tecken</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Använd stora och små bokstäver</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Använd siffror och bokstäver</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Använd specialtecken (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>Inget utrymme kvar på enheten</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Diskkvoten har överskridits</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Skrivskyddat filsystem</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Åtkomst nekas</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Åtgärden är inte tillåten</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Filnamnet är för långt</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Filen eller mappen finns inte</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>In-/utmatningsfel</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Filen finns redan</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Det går inte att flytta till en annan enhet</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Inte en mapp</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Är en mapp</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>För många öppna filer</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Tidsgränsen för anslutningen till fjärrservern överskreds</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Endast https-adresser accepteras: %1</translation>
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
        <translation>Nej</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Ditt lösenord för %1 har nått sitt utgångsdatum. Vi rekommenderar att du byter lösenord ofta för att få högsta möjliga säkerhet. Vill du byta det nu?</translation>
    </message>
    <message>
        <source>This app is running on a Ravelin device and is in read-only mode.</source>
        <translation>Den här appen körs på en Ravelin-enhet och är skrivskyddad.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Det går inte att lägga till filer här.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Välj filer att kryptera</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Kryptera</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Filnamnet %1 innehåller tecken som inte är tillåtna på alla plattformar.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 innehåller redan en fil med namnet ”</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>”. Vill du ersätta den befintliga filen?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Det går inte att kryptera den valda filen. Det kan bero på en begränsning i USB-minnets filsystem, eller så är enheten full.</translation>
    </message>
    <message>
        <source>This app is running on an Varnel Charger and is in read-only mode.</source>
        <translation>Den här appen körs på en Varnel Charger och är skrivskyddad.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Kopierar fil...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Kopierar objekt...</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Det finns redan en fil med samma namn på den här platsen. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>Valvet %1 kunde inte sparas.</translation>
    </message>
    <message>
        <source>Waiting for another program that is saving the vault %1 ...</source>
        <translation>Väntar på ett annat program som sparar valvet %1 ...</translation>
    </message>
    <message>
        <source>Waiting for the vault %1 to finish saving ...</source>
        <translation>Väntar på att valvet %1 ska sparas klart ...</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Ange ett namn på den nya mappen:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Det gick inte att skapa mappen ”%1”</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Du kan inte skapa en mapp här.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Mappen %1 innehåller tecken som inte är tillåtna på alla plattformar.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Det finns redan en mapp med det angivna namnet. Ange ett annat mappnamn och försök igen.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Ange ett nytt namn:                                        </translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Filnamnstillägget kommer att ändras. Vill du verkligen byta namn?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Det finns redan ett objekt med det angivna namnet. Försök igen.</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>Vissa filer i valvet %1 kunde inte tas bort från %2.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Du har valt att ta bort valvet [%1]. Alla filer i valvet tas också bort. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Vill du verkligen ta bort de markerade objekten?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Vill du verkligen ta bort den markerade mappen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Det markerade objektet är inte en mapp.</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Bekräfta borttagning</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Välj en mapp att extrahera filerna till:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Filnamnet %1 innehåller tecken som inte är tillåtna på alla plattformar och kan inte kopieras.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 kan inte extrahera några av de markerade objekten.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kan inte skapa en mapp i sökvägen.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Mappen innehåller redan en fil ”%1”. Vill du ersätta den befintliga filen?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Dekrypterar...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Ta bort filreferens</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>De markerade filerna har extraherats till: [%1]</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>valvmappen finns inte</translation>
    </message>
    <message>
        <source>the backup folder could not be written</source>
        <translation>det gick inte att skriva till säkerhetskopieringsmappen</translation>
    </message>
    <message>
        <source>a file could not be copied (the backup disk may be full)</source>
        <translation>en fil kunde inte kopieras (säkerhetskopieringsdisken kan vara full)</translation>
    </message>
    <message>
        <source>no random data was available for the backup header</source>
        <translation>inga slumpdata fanns tillgängliga för säkerhetskopians huvud</translation>
    </message>
    <message>
        <source>the backup folder exists already</source>
        <translation>säkerhetskopieringsmappen finns redan</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fel %1</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Det finns inget att säkerhetskopiera eftersom valvet inte innehåller några data.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Valvet %1 finns inte.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it was not backed up.</source>
        <translation>Valvet %1 kunde inte sparas och har därför inte säkerhetskopierats.</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed: %2.</source>
        <translation>Säkerhetskopieringen av valvet %1 misslyckades: %2.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Säkerhetskopierar...</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>valvet ändrades medan det kopierades</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Säkerhetskopieringen har slutförts.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Det finns ingen säkerhetskopia på platsen för säkerhetskopior</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved.</source>
        <translation>Listan över valv kunde inte sparas.</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Hämtar listan över filer att synkronisera...</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Alternativ</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Mappegenskaper</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Valvegenskaper</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Programmet kan inte byta namn på filen</translation>
    </message>
    <message>
        <source>A file or folder cannot be copied or moved onto itself or into itself.</source>
        <translation>En fil eller mapp kan inte kopieras eller flyttas till sig själv eller in i sig själv.</translation>
    </message>
    <message>
        <source>This vault is unlocked with the cloud account, which is not available in this version.</source>
        <translation>Det här valvet låses upp med molnkontot, som inte är tillgängligt i den här versionen.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Det är inte rätt lösenord för det här valvet. Vill du försöka igen?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nej </translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Det här valvet kunde inte läsas in. Det kanske finns på en annan dator, eller så har den ursprungliga valvfilen tagits bort manuellt.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Läs in valv</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Valvets plats är tillgänglig men valvet kunde inte läsas in. Vill du försöka reparera valvet?</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: its name or the name of a folder or vault above it cannot be used on this computer.</source>
        <translation>Filen [%1] kan inte öppnas: dess namn eller namnet på en överordnad mapp eller ett överordnat valv kan inte användas på den här datorn.</translation>
    </message>
    <message>
        <source>The folder for the working copy of [%1] cannot be created.</source>
        <translation>Mappen för arbetskopian av [%1] kan inte skapas.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Filen är redan öppen eller används.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Stäng programmet som låser filen och försök igen.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>Filen [%1] är ogiltig och kan inte öppnas eller dekrypteras. Den är skadad, har manipulerats eller hör till en annan licens.</translation>
    </message>
    <message>
        <source>Do you want to delete it from your vault?</source>
        <translation>Vill du ta bort den från valvet?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened.</source>
        <translation>Dokumentet [%1] kunde inte öppnas.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Inget standardprogram har angetts för att öppna dokumentet [%1]</translation>
    </message>
    <message>
        <source>Choose application...</source>
        <translation>Välj program...</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>Programfiler (*.desktop)</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Byt lösenord</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Det angivna nuvarande lösenordet är ogiltigt. Försök igen.</translation>
    </message>
    <message>
        <source>The password of the vault %1 could not be changed: its key file could not be written. Its current password is still in force.</source>
        <translation>Lösenordet för valvet %1 kunde inte bytas: dess nyckelfil kunde inte skrivas. Dess nuvarande lösenord gäller fortfarande.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Välj en plats för det nya valvet:</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault. A vault name must not be empty or contain the character &quot;|&quot;.</source>
        <translation>Namnet ”%1” kan inte användas för ett valv. Ett valvnamn får inte vara tomt eller innehålla tecknet ”|”.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Mappen %1 kan inte skapas.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Det finns redan ett valv med det angivna namnet. Ange ett annat valvnamn och försök igen.</translation>
    </message>
    <message>
        <source>The folder %1 already contains a vault. Please choose another folder.</source>
        <translation>Mappen %1 innehåller redan ett valv. Välj en annan mapp.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Det går inte att skriva valvstrukturen. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source>The new vault could not be written to %1, so it was not created.</source>
        <translation>Det nya valvet kunde inte skrivas till %1 och har därför inte skapats.</translation>
    </message>
    <message>
        <source>The vault in %1 is damaged: its version file cannot be read.</source>
        <translation>Valvet i %1 är skadat: dess versionsfil kan inte läsas.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Det finns redan ett valv med det angivna namnet. Ange ett annat valvnamn och försök igen.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.</source>
        <translation> - Det finns redan ett valv med samma namn.</translation>
    </message>
    <message>
        <source> - This vault name cannot be used on this computer.</source>
        <translation> - Valvnamnet kan inte användas på den här datorn.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>Ange ett nytt namn</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault.</source>
        <translation>Namnet ”%1” kan inte användas för ett valv.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Ange ditt lösenord för att låsa upp valvet:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Försök igen och ange ett lösenord</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read, so the vault cannot be added.</source>
        <translation>Valvets nyckelfil kan inte läsas, så valvet kan inte läggas till.</translation>
    </message>
    <message>
        <source>The vault in this folder is not encrypted, so it cannot be added.</source>
        <translation>Valvet i den här mappen är inte krypterat, så det kan inte läggas till.</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Den valda mappen innehåller inget valv.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Välj mappen för ditt eller dina befintliga valv:</translation>
    </message>
    <message>
        <source>The vault in %1 could not be loaded, so it was not added.</source>
        <translation>Valvet i %1 kunde inte läsas in och har därför inte lagts till.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Det går inte att lägga till valvet. Felet är: %1</translation>
    </message>
    <message>
        <source>The version file of the vault in %1 cannot be read.</source>
        <translation>Versionsfilen för valvet i %1 kan inte läsas.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Vill du verkligen ta bort det markerade valvet?</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into the vault %1, so it stays in the list:
%2</source>
        <translation>Ändringar i de här filerna kunde inte sparas i valvet %1, så det finns kvar i listan:
%2</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it stays in the list with its changes.</source>
        <translation>Valvet %1 kunde inte sparas, så det finns kvar i listan med sina ändringar.</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Det markerade objektet är inte ett valv.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Lösenordstips</translation>
    </message>
    <message>
        <source>The application %1 could not be started.</source>
        <translation>Programmet %1 kunde inte startas.</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Skapa lösenord</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 kan inte fortsätta eftersom det redan finns ett valv på USB-minnet. Ta bort det och försök igen.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Det finns redan ett valv på USB-minnet. Vill du använda det valvet?</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Ingen indexfil hittades för det här valvet. Kör en reparation!</translation>
    </message>
    <message>
        <source>Enter the password again:</source>
        <translation>Ange lösenordet igen:</translation>
    </message>
    <message>
        <source>The vault&apos;s key file cannot be read.</source>
        <translation>Valvets nyckelfil kan inte läsas.</translation>
    </message>
    <message>
        <source>The passwords do not match. Do you want to try again?</source>
        <translation>Lösenorden stämmer inte överens. Vill du försöka igen?</translation>
    </message>
    <message>
        <source>The vault on the flash drive is not encrypted, so it cannot be used.</source>
        <translation>Valvet på USB-minnet är inte krypterat, så det kan inte användas.</translation>
    </message>
    <message>
        <source>The folder on the flash drive is not a complete vault.</source>
        <translation>Mappen på USB-minnet är inte ett fullständigt valv.</translation>
    </message>
    <message>
        <source>The vault on the flash drive is damaged and cannot be opened.</source>
        <translation>Valvet på USB-minnet är skadat och kan inte öppnas.</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Lösenordet är felaktigt. Försök igen.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Du har överskridit det högsta antalet (10) inloggningsförsök. Du måste vänta 1 minut innan du försöker logga in igen.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Det gick inte att läsa filsystemsfilen (fel=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Valvet på ditt USB-minne saknas. Vill du skapa ett nytt?</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be created.</source>
        <translation>Valvmappen %1 kan inte skapas.</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation type="vanished">%1 är inte tillgängligt i den här versionen.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Det här valvet kunde inte läsas in. Det kanske finns på en annan dator, eller så har den ursprungliga valvfilen tagits bort manuellt. Felet är: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Vänta tills sökindexet har byggts...</translation>
    </message>
    <message>
        <source>%1 must be started from its USB flash drive.</source>
        <translation>%1 måste startas från sitt USB-minne.</translation>
    </message>
    <message>
        <source>%1 cannot create its private folder for opened files:
%2</source>
        <translation>%1 kan inte skapa sin privata mapp för öppnade filer:
%2</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Loggning aktiverad. Loggfilen skapas här:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 körs redan.</translation>
    </message>
    <message>
        <source>A vault from a previous version was detected.
Please check the Brelwick website for upgrade instructions.</source>
        <translation>Ett valv från en tidigare version hittades.
Se Brelwicks webbplats för instruktioner om uppgradering.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Licensavtal för slutanvändare</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Så här gör du</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, valvskydd: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1 % använt)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>ledigt på disken av</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kan inte fortsätta eftersom den använda USB-enheten har tagits bort. Klicka på OK för att avsluta %1</translation>
    </message>
    <message>
        <source>The drive of these opened files was removed, so changes to them can no longer be saved into their vault. Their unencrypted copies are kept here:
%1</source>
        <translation>Enheten för de här öppnade filerna har tagits bort, så ändringar i dem kan inte längre sparas i valvet. De okrypterade kopiorna finns kvar här:
%1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Valvet är skadat!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Skador i valvet har upptäckts. Vill du försöka reparera valvet nu?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Reparera nu</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Reparera senare</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Ta bort överblivna filer</translation>
    </message>
    <message>
        <source>The vault %1 is no longer available, so the batch was stopped before its end.</source>
        <translation>Valvet %1 är inte längre tillgängligt, så körningen stoppades innan den var klar.</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Krypterar...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>Programmet kan inte lägga till fler filer eftersom valvets disk är full.</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja till alla</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so the moved files stay where they were.</source>
        <translation>Valvet %1 kunde inte sparas, så de flyttade filerna ligger kvar där de var.</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>The changes to [%1] are not yet in the vault: they could not be saved into it. The file opens as you left it, and its changes go into the vault with its next save.</source>
        <translation>Ändringarna i [%1] finns ännu inte i valvet: de kunde inte sparas i det. Filen öppnas så som du lämnade den, och ändringarna förs in i valvet nästa gång den sparas.</translation>
    </message>
    <message>
        <source>The password could not be changed: %1 Your current password is still in force.</source>
        <translation>Lösenordet kunde inte ändras: %1 Ditt nuvarande lösenord gäller fortfarande.</translation>
    </message>
    <message>
        <source>the vault list could not be written.</source>
        <translation>listan över valv kunde inte skrivas.</translation>
    </message>
    <message>
        <source>the password hint could not be stored.</source>
        <translation>lösenordstipset kunde inte lagras.</translation>
    </message>
    <message>
        <source>the change could not be recorded on the drive.</source>
        <translation>ändringen kunde inte registreras på enheten.</translation>
    </message>
    <message>
        <source>Your password has been changed, but the key files of these vaults could not be written: %1. Adding them on another computer still needs your previous password.</source>
        <translation>Ditt lösenord har ändrats, men nyckelfilerna för dessa valv kunde inte skrivas: %1. För att lägga till dem på en annan dator krävs fortfarande ditt tidigare lösenord.</translation>
    </message>
    <message>
        <source>Its files stay on the drive; Add Existing Vault brings it back.</source>
        <translation>Dess filer ligger kvar på enheten; med ”Lägg till befintligt valv” får du tillbaka det.</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Om</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. Try again, or quit and lose its latest changes?</source>
        <translation>Valvet %1 kunde inte sparas. Försöka igen, eller avsluta och förlora de senaste ändringarna?</translation>
    </message>
    <message>
        <source>The list of vaults on this drive does not open these vaults, so they stay closed:
%1</source>
        <translation>Listan över valv på den här enheten öppnar inte dessa valv, så de förblir stängda:
%1</translation>
    </message>
    <message>
        <source>The lock file %1 is not a readable file (it may be a folder or a link, or its permissions forbid reading it). Remove it or repair its permissions, then start %2 again.</source>
        <translation>Låsfilen %1 är inte en läsbar fil (den kan vara en mapp eller en länk, eller så förbjuder dess behörigheter läsning). Ta bort den eller reparera dess behörigheter och starta sedan %2 igen.</translation>
    </message>
    <message>
        <source>%1 was started from this drive on the computer &quot;%2&quot; on %3 and has not ended there properly, or still runs there.

Take over? Only do so when %1 no longer runs on &quot;%2&quot;.</source>
        <translation>%1 startades från den här enheten på datorn &quot;%2&quot; den %3 och avslutades inte korrekt där, eller körs fortfarande där.

Ta över? Gör det bara om %1 inte längre körs på &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Ta över</translation>
    </message>
    <message>
        <source>The key files of these vaults still could not be written: %1. Adding them on another computer still needs an earlier password until there is room on their drive.</source>
        <translation>Nyckelfilerna för dessa valv kunde fortfarande inte skrivas: %1. För att lägga till dem på en annan dator behövs fortfarande ett tidigare lösenord tills det finns plats på deras enhet.</translation>
    </message>
    <message>
        <source>[%1] cannot be pasted here: it was copied or cut in a vault with another key. Items not pasted: %2.</source>
        <translation>[%1] kan inte klistras in här: det kopierades eller klipptes ut i ett valv med en annan nyckel. Objekt som inte klistrades in: %2.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1]. Files not extracted: %2.</source>
        <translation>Extraheringen stoppade vid [%1]. Filer som inte extraherades: %2.</translation>
    </message>
    <message>
        <source>The files cannot be extracted to [%1]: they need %2, but its disk has only %3 free.</source>
        <translation>Filerna kan inte extraheras till [%1]: de behöver %2, men disken har bara %3 ledigt.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1] because the disk is full. Files not extracted: %2.</source>
        <translation>Extraheringen stoppade vid [%1] eftersom disken är full. Filer som inte extraherades: %2.</translation>
    </message>
    <message>
        <source>The vault holds another item of the same name in the same folder, so [%1] was not extracted. Items not extracted: %2.</source>
        <translation>Valvet innehåller ett annat objekt med samma namn i samma mapp, så [%1] extraherades inte. Objekt som inte extraherades: %2.</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: cannot write %2: %3</source>
        <translation>Filen [%1] kan inte öppnas: det går inte att skriva %2: %3</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: %2</source>
        <translation>Filen [%1] kan inte öppnas: %2</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Flyttar objekt...</translation>
    </message>
    <message>
        <source>The drive of the vault %1 was removed, so [%2] was not added. Files not added: %3.</source>
        <translation>Enheten för valvet %1 togs bort, så [%2] lades inte till. Filer som inte lades till: %3.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so [%2] was not added. Files not added: %3.</source>
        <translation>Valvet %1 kunde inte sparas, så [%2] lades inte till. Filer som inte lades till: %3.</translation>
    </message>
    <message>
        <source>Hidden items in the chosen folders were not added: %1.</source>
        <translation>Dolda objekt i de valda mapparna lades inte till: %1.</translation>
    </message>
    <message>
        <source>Links to folders were not followed: %1.</source>
        <translation>Länkar till mappar följdes inte: %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>Det går inte att skapa mappen %1
Fel: %2</translation>
    </message>
    <message>
        <source>The new name must not be empty.</source>
        <translation>Det nya namnet får inte vara tomt.</translation>
    </message>
    <message>
        <source>The folder %1 lies inside the vault folder %2. Please choose a folder outside every vault.</source>
        <translation>Mappen %1 ligger i valvmappen %2. Välj en mapp utanför alla valv.</translation>
    </message>
    <message>
        <source>The folder %1 is the settings folder of %2. Please choose another folder.</source>
        <translation>Mappen %1 är inställningsmappen för %2. Välj en annan mapp.</translation>
    </message>
    <message>
        <source>The folder %1 holds the settings folder of %2. Please choose another folder.</source>
        <translation>Mappen %1 innehåller inställningsmappen för %2. Välj en annan mapp.</translation>
    </message>
    <message>
        <source>The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.</source>
        <translation>Mappen %1 innehåller valvmappen %2. Välj en mapp som inte innehåller något valv.</translation>
    </message>
    <message>
        <source>These folders beside your vaults have the names a restore gives its copies, but nothing proves that a restore left them, so they were kept:
%1
Look through them and remove them yourself when you no longer need them.</source>
        <translation>De här mapparna bredvid dina valv har de namn som en återställning ger sina kopior, men inget visar att en återställning lämnade dem, så de har behållits:
%1
Gå igenom dem och ta bort dem själv när du inte längre behöver dem.</translation>
    </message>
    <message>
        <source>These entries of the list of vaults were not opened, and nothing was written for them:
%1</source>
        <translation>Dessa poster i listan över valv öppnades inte, och inget skrevs för dem:
%1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Kortkommandon</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>En mapp upp</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Switch between the panes</source>
        <translation>Växla mellan panelerna</translation>
    </message>
    <message>
        <source>Context menu of the current item</source>
        <translation>Snabbmeny för det aktuella objektet</translation>
    </message>
    <message>
        <source>a special file (a pipe, a socket or a device)</source>
        <translation>en specialfil (en pipe, en socket eller en enhet)</translation>
    </message>
    <message>
        <source>a folder that cannot be read</source>
        <translation>en mapp som inte kan läsas</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>ett namn som inte kan lagras</translation>
    </message>
    <message>
        <source>changed while it was added</source>
        <translation>ändrades medan den lades till</translation>
    </message>
    <message>
        <source>%1 of the chosen items were not added. The details name each one and why.</source>
        <translation>%1 av de valda objekten lades inte till. Detaljerna anger vart och ett och varför.</translation>
    </message>
    <message>
        <source>The file being added: %1</source>
        <translation>Filen som läggs till: %1</translation>
    </message>
    <message>
        <source>Items not added: %1.</source>
        <translation>Objekt som inte lades till: %1.</translation>
    </message>
    <message>
        <source>Files opened from your vaults were still open in other programs at the lock. What they saved before is in the vault; what they save now is kept encrypted until you log in.</source>
        <translation>Filer som öppnats från dina valv var fortfarande öppna i andra program vid låsningen. Det som sparades innan finns i valvet; det som sparas nu hålls krypterat tills du loggar in.</translation>
    </message>
    <message>
        <source>The lock stopped a synchronization before it ended; what it had copied is kept. Start it again to finish it.</source>
        <translation>Låsningen stoppade en synkronisering innan den var klar; det som redan kopierats behålls. Starta den igen för att slutföra den.</translation>
    </message>
    <message>
        <source>These files were open in other programs at the lock:
%1</source>
        <translation>Dessa filer var öppna i andra program vid låsningen:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock is now in the vault:
%1</source>
        <translation>Det som sparades i dem efter låsningen finns nu i valvet:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock could not be put into the vault; it is kept and tried again with the next save and at the next login:
%1</source>
        <translation>Det som sparades i dem efter låsningen kunde inte läggas i valvet; det behålls och försöks igen vid nästa sparning och vid nästa inloggning:
%1</translation>
    </message>
    <message>
        <source>Your password has been changed, but saves made while the window was locked could not be written again for it; they open with your previous password only.</source>
        <translation>Ditt lösenord har ändrats, men det som sparades medan fönstret var låst kunde inte skrivas om för det; det öppnas bara med ditt tidigare lösenord.</translation>
    </message>
    <message>
        <source>Another program changed the same files in this vault at the same time. This program&apos;s versions are kept:
%1</source>
        <translation>Ett annat program ändrade samma filer i det här valvet samtidigt. Det här programmets versioner behålls:
%1</translation>
    </message>
    <message>
        <source>The other program&apos;s versions are kept beside them:
%1</source>
        <translation>Det andra programmets versioner behålls bredvid dem:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Ange ditt lösenord</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Välj språk]</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Glömt lösenordet?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Sök...</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mitt valv</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Min dator</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Huvudverktygsfält</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Lägg till fil(er)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nytt valv</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nytt USB-minne</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Koppla från valv</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikoner</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Onlinesupport...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Ta bort mapp</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Spara fil(er) i</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Lägg till befintligt valv</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Flytta till mapp...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Visa tidigare versioner</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Gå till början</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Säkerhetskopiera data</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Återställ data</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Alternativ...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Visa i Finder</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Säkerhetskopiera valv</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Lösenorden stämmer inte överens</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>Lösenordstipset får inte vara detsamma som lösenordet</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Använd endast engelska tecken</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB-minne</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Flyttar objekt...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>Det går inte att flytta</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Flyttar fil...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Kopierar fil...</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Ogiltigt klassnamn i arkivet.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Lägg till ett valv här</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Lägg till en fil eller skapa en mapp här</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mina skyddade filer</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Dubblett av objektnamn.</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Bearbetar objekt...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Kopierar objekt...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Det finns redan ett objekt med samma namn på den här platsen. Vill du ersätta det?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja till alla</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nej </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Det gick inte att flytta</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Det gick inte att kopiera</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Försök igen</translation>
    </message>
</context>
<context>
    <name>MorVaneLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Felaktig svarskod.</translation>
    </message>
</context>
<context>
    <name>MorvaneLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Användarinloggning</translation>
    </message>
    <message>
        <source>Varnel Charger</source>
        <translation>Varnel Charger</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Ange din e-postadress:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Ange ditt lösenord:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Klicka på länken nedan för att återställa ditt lösenord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Återställ lösenord</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>Lösenordet och e-postadressen är felaktiga. Försök igen.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>Lösenordet eller e-postadressen är tom. Försök igen.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>Molninloggningstjänsten går inte att nå. Kontrollera din internetanslutning.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>Högsta antalet försök har överskridits. Vänta 1 minut och försök igen.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>Lösenordet eller e-postadressen är felaktig. Försök igen.</translation>
    </message>
</context>
<context>
    <name>MorvaneRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Välkommen</translation>
    </message>
    <message>
        <source>Welcome to Brelwick!</source>
        <translation>Välkommen till Brelwick!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Med den här produkten kan du skydda dina värdefulla dokument, foton och andra filer med lösenord! Du kan också säkerhetskopiera dina data med det medföljande verktyget för säkerhetskopiering.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Välkommen till guiden för nya enheter.

Guiden hjälper dig att konfigurera ett nytt fristående USB-minne.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Välj en USB-enhet i listan nedan </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Maskinvaru-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Pellmark is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Pellmark hämtar och kopierar data för att göra ditt USB-minne portabelt. Det kan ta flera minuter</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Hämtar installationsfiler</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Kopierar data till USB-minnet</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Enheten har konfigurerats!

Du kan nu stänga guiden och ta bort enheten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - Nytt USB-minne</translation>
    </message>
    <message>
        <source>This drive is already in use: it holds the settings of %1. Please choose another drive.</source>
        <translation>Enheten används redan: den innehåller inställningarna för %1. Välj en annan enhet.</translation>
    </message>
    <message>
        <source>This drive already holds a list of vaults. Please choose another drive.</source>
        <translation>Enheten innehåller redan en lista över valv. Välj en annan enhet.</translation>
    </message>
    <message>
        <source>This drive already holds a vault. Please choose another drive.</source>
        <translation>Enheten innehåller redan ett valv. Välj en annan enhet.</translation>
    </message>
    <message>
        <source>This drive cannot be written to. Please choose another drive.</source>
        <translation>Det går inte att skriva till enheten. Välj en annan enhet.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Misslyckades: %1</translation>
    </message>
    <message>
        <source>%1 cannot be created on the drive.</source>
        <translation>%1 kan inte skapas på enheten.</translation>
    </message>
    <message>
        <source>The setup files could not be read.</source>
        <translation>Installationsfilerna kunde inte läsas.</translation>
    </message>
    <message>
        <source>Writing %1 failed. The drive may be full.</source>
        <translation>Det gick inte att skriva %1. Enheten kan vara full.</translation>
    </message>
    <message>
        <source>The drive could not be prepared: %1</source>
        <translation>Enheten kunde inte förberedas: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>Mappen %1 kan inte skapas på enheten.</translation>
    </message>
    <message>
        <source>Unable to write vault structure.</source>
        <translation>Det går inte att skriva valvstrukturen.</translation>
    </message>
    <message>
        <source>The list of vaults could not be written to the drive.</source>
        <translation>Listan över valv kunde inte skrivas till enheten.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Det går inte att skriva valvstrukturen. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written to the drive.</source>
        <translation>Det nya valvets nyckelfil kunde inte skrivas till enheten.</translation>
    </message>
    <message>
        <source>This drive already holds a folder %1 that is not the program&apos;s. Please choose another drive.</source>
        <translation>Den här enheten innehåller redan en mapp %1 som inte tillhör programmet. Välj en annan enhet.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tidsgränser</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Programmets tidsgräns</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tidsgräns i minuter:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = ingen tidsgräns</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Lösenordets giltighetstid</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Giltighetstid i dagar:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekräftelse</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Bekräfta borttagning av filer</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Kryptering</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Önskad krypteringsmetod:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bitar</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bitar</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bitar</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bitar</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Platser</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Alternativ för säkerhetskopiering</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Plats för säkerhetskopior</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Programdata</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mina dokument</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Bevarande av säkerhetskopior</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Aktivera automatiskt bevarande av säkerhetskopior</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Antal säkerhetskopior att behålla:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Monteringsalternativ</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Monteringsplats</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>Med det här alternativet kan användaren byta lösenord för ett enskilt valv.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Aktivera alternativet med separata valvlösenord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Du måste starta om programmet för att ändringarna ska börja gälla</translation>
    </message>
    <message>
        <source>The settings could not be saved. They apply until the application ends.</source>
        <translation>Inställningarna kunde inte sparas. De gäller tills programmet avslutas.</translation>
    </message>
</context>
<context>
    <name>ProblemReportSender</name>
    <message>
        <source>Sending Report. . .</source>
        <translation>Skickar rapport. . .</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>Fel när rapporten skickades!
%2 (%1)</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>Rapporten har skickats!</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Skicka rapport</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Quit and lose the changes</source>
        <translation>Avsluta och förlora ändringarna</translation>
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
        <translation>Serverns svar är större än %1 byte</translation>
    </message>
    <message>
        <source>The transfer is too slow: it was ended after %1 seconds</source>
        <translation>Överföringen är för långsam: den avbröts efter %1 sekunder</translation>
    </message>
    <message>
        <source>The server did not complete its answer within %1 seconds</source>
        <translation>Servern slutförde inte sitt svar inom %1 sekunder</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source> - User Login</source>
        <translation> - Användarinloggning</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Välkommen till återställningsguiden.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Guiden hjälper dig att återställa aktuella data från en tidigare säkerhetskopia.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Välj den plats som ska återställas från säkerhetskopian och klicka på ”Nästa” för att fortsätta.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Välj den säkerhetskopia som ska återställas och klicka på ”Nästa” för att fortsätta.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ålder</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Krypteringsnyckeln för den valda säkerhetskopian är inte tillgänglig. &lt;/p&gt;&lt;p&gt;Det finns en kopia av nyckeln i säkerhetskopian, men den är skyddad med ett lösenord.&lt;/p&gt;&lt;p&gt;Ange det lösenord som användes när säkerhetskopian gjordes och klicka på ”Nästa” för att fortsätta.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lösenord:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Du har angett ett felaktigt lösenord. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gå tillbaka och försök igen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Om du klickar på ”Återställ” ersätts alla data i det valda valvet med data från säkerhetskopian.&lt;/p&gt;&lt;p&gt;Klicka på ”Bakåt” om något behöver ändras innan du fortsätter.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Återställer data från säkerhetskopian.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Det finns inga andra säkerhetskopior.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data har återställts!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Du kan nu stänga guiden och komma åt de återställda data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Återställningsguide</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Välj det valv som ska återställas</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Annat valv som inte finns i listan</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; in %2 will be replaced.</source>
        <translation>Valvet ”%1” i %2 kommer att ersättas.</translation>
    </message>
    <message>
        <source>The backup will become a new vault in a folder that you choose.</source>
        <translation>Säkerhetskopian blir ett nytt valv i en mapp som du väljer.</translation>
    </message>
    <message>
        <source>There is no vault that the backup could replace.</source>
        <translation>Det finns inget valv som säkerhetskopian kan ersätta.</translation>
    </message>
    <message>
        <source>The vault to restore is no longer in the list.</source>
        <translation>Valvet som ska återställas finns inte längre i listan.</translation>
    </message>
    <message>
        <source>The backup could not be restored.</source>
        <translation>Säkerhetskopian kunde inte återställas.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Välj den mapp där du vill spara valvet.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was changed.</source>
        <translation>Säkerhetskopian kunde inte kopieras fullständigt. Inget har ändrats.</translation>
    </message>
    <message>
        <source>The backup does not hold a vault that opens with its key. Nothing was changed.</source>
        <translation>Säkerhetskopian innehåller inget valv som kan öppnas med dess nyckel. Inget har ändrats.</translation>
    </message>
    <message>
        <source>The files of the vault folder could not be carried over. Nothing was changed.</source>
        <translation>Filerna i valvmappen kunde inte flyttas över. Inget har ändrats.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced. Nothing was changed.</source>
        <translation>Valvmappen kunde inte ersättas. Inget har ändrats.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened. Nothing was changed.</source>
        <translation>Det återställda valvet kunde inte öppnas. Inget har ändrats.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Det går inte att skriva valvstrukturen. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source>The chosen folder does not exist.</source>
        <translation>Den valda mappen finns inte.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>För %n dag sedan</numerusform>
            <numerusform>För %n dagar sedan</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup is damaged: %1 cannot be read. Nothing was changed.</source>
        <translation>Säkerhetskopian är skadad: %1 kan inte läsas. Inget har ändrats.</translation>
    </message>
    <message>
        <source>The restore could not be taken back completely. Your previous vault is kept in the folder %1.</source>
        <translation>Återställningen kunde inte ångras helt. Ditt tidigare valv finns kvar i mappen %1.</translation>
    </message>
    <message>
        <source>The restore could not be prepared. Nothing was changed.</source>
        <translation>Återställningen kunde inte förberedas. Inget har ändrats.</translation>
    </message>
    <message>
        <source>Your previous vault did not open again in the folder %1. The backup is still in %2.</source>
        <translation>Ditt tidigare valv gick inte att öppna igen i mappen %1. Säkerhetskopian finns kvar i %2.</translation>
    </message>
    <message>
        <source>The restore left the folder %1.</source>
        <translation>Återställningen lämnade kvar mappen %1.</translation>
    </message>
    <message>
        <source>&quot;Repair vault&quot; in the vault&apos;s properties or another restore can bring the vault back.</source>
        <translation>&quot;Reparera valv&quot; i valvets egenskaper eller en annan återställning kan få tillbaka valvet.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced.</source>
        <translation>Valvmappen kunde inte ersättas.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened.</source>
        <translation>Det återställda valvet kunde inte öppnas.</translation>
    </message>
    <message>
        <source>The restored vault could not be saved.</source>
        <translation>Det återställda valvet kunde inte sparas.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Pellmark - New Version Available</source>
        <translation>Pellmark - Ny version tillgänglig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Pellmark - Updates configuration</source>
        <translation>Pellmark - Inställningar för uppdateringar</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Hur ofta vill du söka efter uppdateringar?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>En gång i veckan</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Varannan vecka</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>En gång i månaden</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Sök efter uppdateringar nu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Ny version tillgänglig</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Tack för att du använder %1
Du använder %1 %2. Det finns inga uppdateringar tillgängliga just nu.
Försök igen senare.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Börja synkronisera filerna nu.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Det finns %n fil att synkronisera.</numerusform>
            <numerusform>Det finns %n filer att synkronisera.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VaultIndexRepair</name>
    <message>
        <source>The vault folder %1 cannot be read; nothing was changed.</source>
        <translation>Valvmappen %1 kan inte läsas; inget har ändrats.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read; nothing was changed.</source>
        <translation>Mappen %1 kunde inte läsas; inget har ändrats.</translation>
    </message>
    <message>
        <source>No content files were found in %1; nothing was changed.</source>
        <translation>Inga innehållsfiler hittades i %1; inget har ändrats.</translation>
    </message>
    <message>
        <source>The vault key does not match its files</source>
        <translation>Valvets nyckel stämmer inte med dess filer</translation>
    </message>
    <message>
        <source>The repaired index could not be saved; the vault&apos;s index files were left as they were.</source>
        <translation>Det reparerade indexet kunde inte sparas; valvets indexfiler lämnades som de var.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Reparationen har slutförts.</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed.</source>
        <translation>Reparationen avbröts; inget har ändrats.</translation>
    </message>
    <message>
        <source>The vault changed while it was being repaired; nothing was changed.</source>
        <translation>Valvet ändrades medan det reparerades; inget har ändrats.</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Reparation av indexfilen startar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Items restored from folder indexes: %1
Items restored from content file headers: %2</source>
        <translation>Objekt återställda från mappindex: %1
Objekt återställda från innehållsfilernas huvuden: %2</translation>
    </message>
</context>
<context>
    <name>ZELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Välj en målmapp:</translation>
    </message>
</context>
<context>
    <name>ZELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Det går inte att öppna filen %1 för läsning
Fel: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Det går inte att öppna filen %1 för skrivning
Fel: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Det är inte en vanlig fil.</translation>
    </message>
</context>
<context>
    <name>ZELFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Filen %1 finns inte</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>Filen [%1] är ogiltig och kan inte öppnas eller dekrypteras. Den är skadad, har manipulerats eller hör till en annan licens.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Du kan antingen ta bort filreferensen eller kontrollera att enheten är ansluten och försöka igen.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Filen [%1] är låst.
Stäng programmet som låser filen och försök igen.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>Den krypterade filen finns inte.</translation>
    </message>
</context>
<context>
    <name>ZELFileSystem</name>
    <message>
        <source>Invalid current item name.</source>
        <translation>Ogiltigt namn på aktuellt objekt.</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>Lösenordet är felaktigt.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be read: the file is damaged or incomplete. It has been left unchanged.</source>
        <translation>Listan över dina valv kunde inte läsas: filen är skadad eller ofullständig. Den har lämnats oförändrad.</translation>
    </message>
    <message>
        <source>%1: its folder holds the program&apos;s settings</source>
        <translation>%1: dess mapp innehåller programmets inställningar</translation>
    </message>
    <message>
        <source>%1: the same vault as %2 (the same id)</source>
        <translation>%1: samma valv som %2 (samma id)</translation>
    </message>
    <message>
        <source>%1: the same folder as %2</source>
        <translation>%1: samma mapp som %2</translation>
    </message>
</context>
<context>
    <name>ZELFileWatcher</name>
    <message>
        <source>%1 was changed in the vault while it was open here (by a synchronization or another program). Both versions are kept: your changes are saved beside it as %2, and further saves of the open file go there.</source>
        <translation>%1 ändrades i valvet medan den var öppen här (av en synkronisering eller ett annat program). Båda versionerna behålls: dina ändringar sparas bredvid som %2, och fortsatta sparningar av den öppna filen hamnar där.</translation>
    </message>
    <message>
        <source>The vault %1 is not available now: its drive or its folder is gone. The changes to %2 are kept in the working copy %3 and go into the vault with the next save once the vault is back.</source>
        <translation>Valvet %1 är inte tillgängligt nu: dess enhet eller dess mapp är borta. Ändringarna i %2 finns kvar i arbetskopian %3 och går in i valvet vid nästa sparning när valvet är tillbaka.</translation>
    </message>
    <message>
        <source>The vault file of the working copy %1 is no longer there; the changes could not be saved into the vault.</source>
        <translation>Valvfilen för arbetskopian %1 finns inte längre; ändringarna kunde inte sparas i valvet.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation type="vanished">Valvet %1 kunde inte sparas.</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into their vaults. The unencrypted copies are kept here:
%1</source>
        <translation>Ändringar i de här filerna kunde inte sparas i sina valv. De okrypterade kopiorna finns kvar här:
%1</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: the vault %2 could not be saved.</source>
        <translation type="vanished">Ändringarna i %1 kunde inte sparas i valvet: valvet %2 kunde inte sparas.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: %2</source>
        <translation>Ändringarna i %1 kunde inte sparas i valvet: %2</translation>
    </message>
</context>
<context>
    <name>ZELItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Uppdaterar mappinformation</translation>
    </message>
</context>
<context>
    <name>ZELProblemReport</name>
    <message>
        <source>A problem occured during the execution of this application.</source>
        <translation>Ett problem uppstod när programmet kördes.</translation>
    </message>
    <message>
        <source>Please click Ok to report this problem or Cancel to quit.</source>
        <translation>Klicka på OK för att rapportera problemet eller på Avbryt för att avsluta.</translation>
    </message>
    <message>
        <source>If you have this same problem more often and can tell us</source>
        <translation>Om samma problem uppstår oftare och du kan berätta för oss</translation>
    </message>
    <message>
        <source>how to reproduce it, please contact %5</source>
        <translation>hur det kan återskapas, kontakta %5</translation>
    </message>
    <message>
        <source>Please download the latest beta from our download page and verify</source>
        <translation>Hämta den senaste betaversionen från vår nedladdningssida och kontrollera</translation>
    </message>
    <message>
        <source>if the problem is still in the latest beta. The download link for</source>
        <translation>om problemet finns kvar i den. Nedladdningslänken för</translation>
    </message>
    <message>
        <source>beta releases is at the bottom of the download page.</source>
        <translation>betaversioner finns längst ned på nedladdningssidan.</translation>
    </message>
    <message>
        <source>Problem data:</source>
        <translation>Problemdata:</translation>
    </message>
    <message>
        <source>Filename: %1 (%2)</source>
        <translation>Filnamn: %1 (%2)</translation>
    </message>
    <message>
        <source>Function: %3 condition %4</source>
        <translation>Funktion: %3 villkor %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Ett problem uppstod</translation>
    </message>
</context>
<context>
    <name>ZELProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Krypterar...</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Beräknad återstående tid: 0,00 minuter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Beräknad återstående tid:</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>minut</numerusform>
            <numerusform>minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <translation>
            <numerusform>sekund</numerusform>
            <numerusform>sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>timme</numerusform>
            <numerusform>timmar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZELPromisedMimeData</name>
    <message>
        <source>The items cannot be handed to the other program: their decrypted copies need %1, but the private folder for them, %2, has only %3 free.</source>
        <translation>Objekten kan inte lämnas till det andra programmet: deras dekrypterade kopior behöver %1, men den privata mappen för dem, %2, har bara %3 ledigt.</translation>
    </message>
</context>
<context>
    <name>ZELSync</name>
    <message>
        <source>Sync failed: the vault %1 is not available, its drive or its folder is gone</source>
        <translation>Synkroniseringen misslyckades: valvet %1 är inte tillgängligt, dess enhet eller dess mapp är borta</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Synkroniseringen misslyckades: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Startar...</translation>
    </message>
    <message>
        <source>Sync failed: the vault is not open</source>
        <translation>Synkroniseringen misslyckades: valvet är inte öppet</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Inga synkroniseringspartner har angetts.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Skipped %1: the folder holds the vault or lies inside it</source>
        <translation>Hoppade över %1: mappen innehåller valvet eller ligger i det</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Det gick inte att läsa synkroniseringens statusfil</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Synkroniseringen misslyckades: partnern finns inte</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Det gick inte att skapa mappen %1</translation>
    </message>
    <message>
        <source>Skipped %1: the path leads outside the synchronized folder</source>
        <translation>Hoppade över %1: sökvägen leder utanför den synkroniserade mappen</translation>
    </message>
    <message>
        <source>Skipped %1: a folder of that name is in the vault</source>
        <translation>Hoppade över %1: det finns en mapp med det namnet i valvet</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Det gick inte att skriva synkroniseringens statusfil</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read (error %2).</source>
        <translation>Valvmappen %1 kan inte läsas (fel %2).</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on a disk</source>
        <translation>Hoppade över %1: namnet kan inte användas på en disk</translation>
    </message>
    <message>
        <source>Not synchronized, the names differ only in letter case: %1</source>
        <translation>Inte synkroniserad, namnen skiljer sig bara åt i versaler och gemener: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on this disk</source>
        <translation>Hoppade över %1: namnet kan inte användas på den här disken</translation>
    </message>
    <message>
        <source>Skipped %1: its modification time is not valid</source>
        <translation>Hoppade över %1: dess ändringstid är ogiltig</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be stored in a vault</source>
        <translation>Hoppade över %1: namnet kan inte lagras i ett valv</translation>
    </message>
    <message>
        <source>Skipped %1: it changed on both sides and could not be renamed</source>
        <translation>Hoppade över %1: den ändrades på båda sidor och kunde inte byta namn</translation>
    </message>
    <message>
        <source>Changed on both sides: the disk&apos;s version of %1 is kept as %2</source>
        <translation>Ändrad på båda sidor: diskens version av %1 behålls som %2</translation>
    </message>
    <message>
        <source>Changed on both sides: the vault&apos;s version of %1 is kept as %2</source>
        <translation>Ändrad på båda sidor: valvets version av %1 behålls som %2</translation>
    </message>
    <message>
        <source>The last synchronization was not completed: nothing is deleted this time, missing files are copied again</source>
        <translation>Den senaste synkroniseringen slutfördes inte: inget tas bort den här gången, saknade filer kopieras igen</translation>
    </message>
    <message>
        <source>Skipped, larger than 4 GiB, which this disk cannot hold: %1</source>
        <translation>Hoppade över, större än 4 GiB, vilket den här disken inte klarar: %1</translation>
    </message>
    <message>
        <source>Sync failed: the files copied to the disk could not be written</source>
        <translation>Synkroniseringen misslyckades: filerna som kopierats till disken kunde inte skrivas</translation>
    </message>
    <message>
        <source>Sync failed: the vault could not be saved</source>
        <translation>Synkroniseringen misslyckades: valvet kunde inte sparas</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Synkronisering på %1 startar: %2 med %3</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Genomsökning på %1 startar: %2 med %3</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>Kopierar %1 från valvet till disken: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>Kopierar %1 från disken till valvet: %2</translation>
    </message>
    <message>
        <source>Skipped, links are not followed: %1</source>
        <translation>Hoppade över, länkar följs inte: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the folder cannot be read</source>
        <translation>Hoppade över %1: mappen kan inte läsas</translation>
    </message>
    <message>
        <source>Skipped %1: it is not a regular file or folder</source>
        <translation>Hoppade över %1: det är varken en vanlig fil eller en mapp</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied</source>
        <translation>Hoppade över %1: den ändrades medan den kopierades</translation>
    </message>
    <message>
        <source>Skipped %1: its content in the vault is damaged or missing</source>
        <translation>Hoppade över %1: dess innehåll i valvet är skadat eller saknas</translation>
    </message>
    <message>
        <source>Skipped %1: it cannot be read (%2)</source>
        <translation>Hoppade över %1: den kan inte läsas (%2)</translation>
    </message>
    <message>
        <source>Skipped %1: it or its folder was removed from the disk during the run</source>
        <translation>Hoppade över %1: den eller dess mapp togs bort från disken under körningen</translation>
    </message>
</context>
<context>
    <name>ZELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Synkroniseringsförlopp:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synkronisering</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Synkroniserar valv %1 av %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Inga objekt har synkroniserats</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Synkroniseringen har slutförts.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Reparationen har slutförts.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors. See the log for details.</source>
        <translation>Synkroniseringen avslutades med fel. Se loggen för mer information.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Bekräfta borttagning av fil</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Filen nedan kommer att tas bort permanent. Vill du fortsätta?
Om du fortsätter kan du inte återställa filen.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Ta inte bort</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Kom ihåg mitt val och fråga inte igen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klart</translation>
    </message>
</context>
<context>
    <name>ZELUpdateCheck</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Söker efter uppdateringar... vänta</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Ny version tillgänglig</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Inställningar för uppdateringar</translation>
    </message>
</context>
<context>
    <name>ZELUpdateDownload</name>
    <message>
        <source>Downloading the update...              </source>
        <translation>Hämtar uppdateringen...              </translation>
    </message>
    <message>
        <source>there is no private temporary folder</source>
        <translation>det finns ingen privat tillfällig mapp</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>inte ett giltigt filnamn</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Endast https-adresser accepteras: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Det går inte att spara filen %1: %2.</translation>
    </message>
    <message>
        <source>the signature is too large</source>
        <translation>signaturen är för stor</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>För många omdirigeringar</translation>
    </message>
    <message>
        <source>Redirect to an address that is not https refused: %1</source>
        <translation>Omdirigering till en adress som inte är https nekades: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 %2</source>
        <translation>Oväntat svar %1 %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Misslyckades: %1</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Det gick inte att hämta signaturen.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Installationen misslyckades.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Det gick inte att uppdatera programmet.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Programmet installerar nu uppdateringen och startar om.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Uppdateringsprogrammet kunde inte ange behörigheterna.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Uppdateringsprogrammet kunde inte startas.</translation>
    </message>
    <message>
        <source>The update offers version %1, which is older than the running version %2. It is not installed.</source>
        <translation>Uppdateringen erbjuder version %1, som är äldre än den körda versionen %2. Den installeras inte.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Nedladdningen misslyckades</translation>
    </message>
</context>
<context>
    <name>ZelFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mappnamn:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totalt antal filer:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totalt lagringsutrymme:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Fullständig sökväg:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>ZelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Valvversion:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Uppgradera</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Krypteringstyp:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totalt antal filer:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totalt lagringsutrymme:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Fullständig fysisk sökväg:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Ange valvlösenord</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Reparera valv</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synkroniseringspartner:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Värd</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokal mapp</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Valvmapp</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The folder %1 cannot be synchronised with this vault: it holds the vault&apos;s own files or lies among them.</source>
        <translation>Mappen %1 kan inte synkroniseras med det här valvet: den innehåller valvets egna filer eller ligger bland dem.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Välj en mapp att synkronisera med:</translation>
    </message>
    <message>
        <source>The vault&apos;s key could not be confirmed on its index file. The vault password was not set.</source>
        <translation>Valvets nyckel kunde inte bekräftas mot dess indexfil. Valvlösenordet har inte angetts.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Ange ett nytt lösenord för att kryptera nyckeln:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Försök igen och ange ett lösenord</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be read. The vault password was not set.</source>
        <translation>Valvets nyckelfil kunde inte läsas. Valvlösenordet har inte angetts.</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be written. The vault password was not set.</source>
        <translation>Valvets nyckelfil kunde inte skrivas. Valvlösenordet har inte angetts.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Vill du uppgradera valvet till den senaste versionen?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded; it keeps its format.</source>
        <translation>Valvet kunde inte uppgraderas; det behåller sitt format.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Reparationsförlopp</translation>
    </message>
</context>
<context>
    <name>morvane_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Licensavtal för slutanvändare</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Läs följande licensavtal noggrant</translation>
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
&lt;p&gt;&lt;b&gt;LICENSAVTAL FÖR SLUTANVÄNDARE AV BRELWICK (PRELIMINÄR TEXT)&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Detta preliminära avtal ersätter tills vidare de slutliga licensvillkoren, som utgivaren kommer att tillhandahålla. Det är ett avtal mellan dig och utgivaren av Brelwick (”Programvaran”) om kopian av Programvaran på den här enheten.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Användning.&lt;/b&gt; Du får använda Programvaran på alla datorer som du ansluter enheten med Programvaran till, för att förvara dina egna filer i krypterade valv.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Dina data.&lt;/b&gt; Programvaran krypterar dina filer med ditt lösenord. Ingen, inte ens utgivaren, kan återställa dina filer utan det. Förvara ditt lösenord säkert och gör säkerhetskopior av dina valv.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Begränsningar.&lt;/b&gt; Du får inte sälja, hyra ut eller underlicensiera Programvaran eller ta bort dess meddelanden.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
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
&lt;p&gt;&lt;b&gt;4. Uppdateringar och nätverksanvändning.&lt;/b&gt; Programvaran kan söka efter uppdateringar och skickar en problemrapport endast om du godkänner det. Dina lösenord och nycklar skickas aldrig.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Ingen garanti.&lt;/b&gt; Programvaran tillhandahålls ”i befintligt skick”, utan garantier av något slag, i den utsträckning lagen tillåter.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Ansvarsbegränsning.&lt;/b&gt; I den utsträckning lagen tillåter ansvarar utgivaren inte för förlust av data eller annan skada som uppstår genom användningen av Programvaran.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;7. Integritet.&lt;/b&gt; Hur utgivaren hanterar personuppgifter beskrivs i dess integritetspolicy.&lt;/p&gt;
&lt;p&gt;Genom att markera rutan nedan bekräftar du att du har läst och godkänner detta avtal.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>Jag har läst och godkänner licensavtalet och </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>integritetspolicyn</translation>
    </message>
</context>
<context>
    <name>morvane_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Dataskydd</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 sätt att skydda dina filer</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Dra och släpp filer på huvudskärmen</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Kopiera och klistra in filer på huvudskärmen</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Klicka på knappen ”Lägg till filer” för att bläddra efter och lägga till filer</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Använd ”Säkerhetskopiera data” för att skydda dina data mot förlust</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Visa inte igen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
</context>
</TS>
