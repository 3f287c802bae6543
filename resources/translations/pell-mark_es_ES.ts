<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>privacy statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QFrame#frame { border: 2px dotted black; }
QCheckBox { spacing: 20px; color: rgb(83, 83, 83); }
QCheckBox::indicator { width: 16px; height: 16px; border: none; background: transparent; }
QCheckBox::indicator:unchecked, QCheckBox::indicator:unchecked:disabled { image: none; }
QCheckBox::indicator:checked, QCheckBox::indicator:checked:disabled { image: url(:/res/accept.png); }
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QFrame#frame { border: 2px dotted black; }
QCheckBox { spacing: 20px; color: rgb(83, 83, 83); }
QCheckBox::indicator { width: 16px; height: 16px; border: none; background: transparent; }
QCheckBox::indicator:unchecked, QCheckBox::indicator:unchecked:disabled { image: none; }
QCheckBox::indicator:checked, QCheckBox::indicator:checked:disabled { image: url(:/res/accept.png); }
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This app is running on a Ravelin device and is in read-only mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This app is running on an Varnel Charger and is in read-only mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the backup folder could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file could not be copied (the backup disk may be full)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no random data was available for the backup header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the backup folder exists already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it was not backed up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of vaults could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file or folder cannot be copied or moved onto itself or into itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This vault is unlocked with the cloud account, which is not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Yes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: its name or the name of a folder or vault above it cannot be used on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder for the working copy of [%1] cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete it from your vault?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document [%1] could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose application...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be changed: the password hint could not be stored. Your current password is still in force.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be changed: the vault list could not be written. Your current password is still in force.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has been changed, but the key file of the vault on this drive could not be written. Adding that vault on another computer still needs your previous password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password of the vault %1 could not be changed: its key file could not be written. Its current password is still in force.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault. A vault name must not be empty or contain the character &quot;|&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 already contains a vault. Please choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new vault could not be written to %1, so it was not created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault in %1 is damaged: its version file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - This vault name cannot be used on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read, so the vault cannot be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault in this folder is not encrypted, so it cannot be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault in %1 could not be loaded, so it was not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The version file of the vault in %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into the vault %1, so it stays in the list:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it stays in the list with its changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. Its latest changes are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application %1 could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the password again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault&apos;s key file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords do not match. Do you want to try again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault on the flash drive is not encrypted, so it cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder on the flash drive is not a complete vault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault on the flash drive is damaged and cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, Vault Protection: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be started from its USB flash drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot create its private folder for opened files:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A vault from a previous version was detected.
Please check the Brelwick website for upgrade instructions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - How to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive of these opened files was removed, so changes to them can no longer be saved into their vault. Their unencrypted copies are kept here:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Introduzca su contraseña</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Seleccionar idioma]</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>¿Olvidó su contraseña?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mi caja fuerte</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mi equipo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MorVaneLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MorvaneLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnel Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished">Iniciar sesión</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MorvaneRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Brelwick!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellmark is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This drive is already in use: it holds the settings of %1. Please choose another drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This drive already holds a list of vaults. Please choose another drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This drive already holds a vault. Please choose another drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This drive cannot be written to. Please choose another drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be created on the drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setup files could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing %1 failed. The drive may be full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive could not be prepared: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write vault structure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of vaults could not be written to the drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved. They apply until the application ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source> - User Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; in %2 will be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup will become a new vault in a folder that you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no vault that the backup could replace.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault to restore is no longer in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup does not hold a vault that opens with its key. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files of the vault folder could not be carried over. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault folder could not be replaced. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restored vault could not be opened. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Pellmark - New Version Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Pellmark - Updates configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start synchronizing files now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VaultIndexRepair</name>
    <message>
        <source>The vault folder %1 cannot be read; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be read; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No content files were found in %1; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault key does not match its files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The repaired index could not be saved; the vault&apos;s index files were left as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault changed while it was being repaired; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZELFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZELFileSystem</name>
    <message>
        <source>Invalid current item name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of your vaults could not be read: the file is damaged or incomplete. It has been left unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZELFileWatcher</name>
    <message>
        <source>The vault file of the working copy %1 is no longer there; the changes could not be saved into the vault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into their vaults. The unencrypted copies are kept here:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZELItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZELProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZELSync</name>
    <message>
        <source>Sync failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync failed: the vault is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: the folder holds the vault or lies inside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: the path leads outside the synchronized folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: a folder of that name is in the vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read (error %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on a disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization finished with errors. See the log for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZELUpdateCheck</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZELUpdateDownload</name>
    <message>
        <source>Downloading the update...              </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no private temporary folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the signature is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirect to an address that is not https refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected answer %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be synchronised with this vault: it holds the vault&apos;s own files or lies among them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault&apos;s key could not be confirmed on its index file. The vault password was not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be read. The vault password was not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be written. The vault password was not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vault could not be upgraded; it keeps its format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>morvane_howto</name>
    <message>
        <source>Data Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
