<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>privacy statement</source>
        <translation>déclaration de confidentialité</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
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
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Saisissez votre mot de passe actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Saisissez votre nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Saisissez à nouveau votre nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indice de mot de passe&#xa0;: (facultatif)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Vous pouvez saisir ici un indice pour vous aider à vous souvenir de votre mot de passe.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Choisissez un mot ou une expression assez clair pour vous le rappeler, mais assez vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;pour que personne ne puisse deviner votre mot de passe.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Par exemple&#xa0;: si votre mot de passe est &amp;quot;SilverHarbour&amp;quot;, votre indice pourrait être &amp;quot;bateaux&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustesse du mot de passe&#xa0;:</translation>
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
        <translation>Utiliser plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utiliser des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utiliser des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utiliser des caractères spéciaux (#, $,&#xa0;!, %, &amp;&amp;, ^, *)</translation>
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
        <translation>Voulez-vous vraiment supprimer le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Ne plus poser cette question.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?</source>
        <translation>Voulez-vous vraiment supprimer le dossier&#xa0;?</translation>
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
        <translation>Créer un mot de passe</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Créez votre mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirmez votre mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indice de mot de passe&#xa0;: (facultatif)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Vous pouvez saisir ici un indice pour vous aider à vous souvenir de votre mot de passe.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Choisissez un mot ou une expression assez clair pour vous le rappeler, mais assez vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;pour que personne ne puisse deviner votre mot de passe.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Par exemple&#xa0;: si votre mot de passe est &amp;quot;SilverHarbour&amp;quot;, votre indice pourrait être &amp;quot;bateaux&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustesse du mot de passe&#xa0;:</translation>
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
        <translation>Utiliser plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utiliser des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utiliser des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utiliser des caractères spéciaux (#, $,&#xa0;!, %, &amp;&amp;, ^, *)</translation>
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
        <translation>0 Ko</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 Ko</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus d&apos;espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non autorisée</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Déplacement vers un autre périphérique impossible</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Le délai de connexion au serveur distant est dépassé</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Seules les adresses https sont acceptées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Votre mot de passe %1 a atteint sa date d&apos;expiration. Il est recommandé de changer souvent de mot de passe pour garantir le plus haut niveau de sécurité. Voulez-vous le changer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>This app is running on a Ravelin device and is in read-only mode.</source>
        <translation>Cette application s&apos;exécute sur un appareil Ravelin et est en mode lecture seule.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Impossible d&apos;ajouter des fichiers ici.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Sélectionner les fichiers à chiffrer</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Le nom de fichier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 contient déjà un fichier nommé «&#xa0;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&#xa0;». Voulez-vous remplacer le fichier existant&#xa0;?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Impossible de chiffrer le fichier sélectionné. Cela peut être dû à une restriction du système de fichiers de la clé USB, ou le lecteur est plein.</translation>
    </message>
    <message>
        <source>This app is running on an Varnel Charger and is in read-only mode.</source>
        <translation>Cette application s&apos;exécute sur un Varnel Charger et est en mode lecture seule.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Copie du fichier...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copie de l&apos;élément...</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Un fichier portant le même nom existe déjà à cet emplacement. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>Le coffre %1 n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Waiting for another program that is saving the vault %1 ...</source>
        <translation>En attente d’un autre programme qui enregistre le coffre %1 ...</translation>
    </message>
    <message>
        <source>Waiting for the vault %1 to finish saving ...</source>
        <translation>En attente de la fin de l’enregistrement du coffre %1 ...</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Saisissez un nom pour le nouveau dossier&#xa0;:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Vous ne pouvez pas créer de dossier ici.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Le dossier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Un dossier portant ce nom existe déjà. Indiquez un autre nom de dossier et réessayez.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Saisissez un nouveau nom&#xa0;:                                        </translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>L&apos;extension du nom de fichier va être modifiée. Voulez-vous vraiment renommer le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Un élément portant ce nom existe déjà. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>Certains fichiers du coffre %1 n&apos;ont pas pu être supprimés de %2.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Vous avez choisi de supprimer le coffre [%1]. Tous les fichiers de ce coffre seront également supprimés. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Voulez-vous vraiment supprimer les éléments sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Voulez-vous vraiment supprimer le dossier sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>L&apos;élément sélectionné n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmer la suppression</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Choisissez le dossier dans lequel extraire les fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Le nom de fichier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes et ne peut pas être copié.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 ne peut pas extraire certains des éléments sélectionnés.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 ne peut pas créer de dossier dans votre chemin.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Le dossier contient déjà un fichier «&#xa0;%1&#xa0;». Voulez-vous remplacer le fichier existant&#xa0;?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Déchiffrement...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Supprimer la référence au fichier</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Les fichiers sélectionnés ont été extraits vers&#xa0;: [%1]</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>le dossier du coffre n&apos;existe pas</translation>
    </message>
    <message>
        <source>the backup folder could not be written</source>
        <translation>le dossier de sauvegarde n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>a file could not be copied (the backup disk may be full)</source>
        <translation>un fichier n&apos;a pas pu être copié (le disque de sauvegarde est peut-être plein)</translation>
    </message>
    <message>
        <source>no random data was available for the backup header</source>
        <translation>aucune donnée aléatoire n&apos;était disponible pour l&apos;en-tête de la sauvegarde</translation>
    </message>
    <message>
        <source>the backup folder exists already</source>
        <translation>le dossier de sauvegarde existe déjà</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Il n&apos;y a rien à sauvegarder, car votre coffre ne contient aucune donnée.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Le coffre %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it was not backed up.</source>
        <translation>Le coffre %1 n&apos;a pas pu être enregistré, il n&apos;a donc pas été sauvegardé.</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed: %2.</source>
        <translation>La sauvegarde du coffre %1 a échoué&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Sauvegarde en cours...</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>le coffre a été modifié pendant la copie</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Sauvegarde terminée avec succès.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Aucun fichier de sauvegarde à l&apos;emplacement de sauvegarde</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved.</source>
        <translation>La liste des coffres n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Recherche des fichiers à synchroniser...</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Options</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Propriétés du dossier</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Propriétés du coffre</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>L&apos;application ne peut pas renommer le fichier</translation>
    </message>
    <message>
        <source>A file or folder cannot be copied or moved onto itself or into itself.</source>
        <translation>Un fichier ou un dossier ne peut pas être copié ou déplacé sur lui-même ni dans lui-même.</translation>
    </message>
    <message>
        <source>This vault is unlocked with the cloud account, which is not available in this version.</source>
        <translation>Ce coffre se déverrouille avec le compte cloud, qui n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Ce n&apos;est pas le bon mot de passe pour ce coffre. Voulez-vous réessayer&#xa0;?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Oui </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Non </translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Ce coffre n&apos;a pas pu être chargé. Il se trouve peut-être sur un autre ordinateur, ou le fichier d&apos;origine du coffre a été supprimé manuellement.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Charger le coffre</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>L&apos;emplacement du coffre est accessible, mais le coffre n&apos;a pas pu être chargé. Voulez-vous essayer de réparer le coffre&#xa0;?</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: its name or the name of a folder or vault above it cannot be used on this computer.</source>
        <translation>Le fichier [%1] ne peut pas être ouvert&#xa0;: son nom, ou celui d&apos;un dossier ou d&apos;un coffre qui le contient, ne peut pas être utilisé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The folder for the working copy of [%1] cannot be created.</source>
        <translation>Le dossier de la copie de travail de [%1] ne peut pas être créé.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Ce fichier est déjà ouvert ou en cours d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Fermez l&apos;application qui verrouille ce fichier, puis réessayez.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>Le fichier [%1] n&apos;est pas valide et ne peut pas être ouvert ni déchiffré. Il est endommagé, a été falsifié ou appartient à une autre licence.</translation>
    </message>
    <message>
        <source>Do you want to delete it from your vault?</source>
        <translation>Voulez-vous le supprimer de votre coffre&#xa0;?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened.</source>
        <translation>Le document [%1] n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Aucune application par défaut n&apos;est définie pour ouvrir le document [%1]</translation>
    </message>
    <message>
        <source>Choose application...</source>
        <translation>Choisir une application...</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>Fichiers d&apos;application (*.desktop)</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Modifier le mot de passe</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Le mot de passe actuel saisi n&apos;est pas valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The password of the vault %1 could not be changed: its key file could not be written. Its current password is still in force.</source>
        <translation>Le mot de passe du coffre %1 n&apos;a pas pu être modifié&#xa0;: son fichier de clé n&apos;a pas pu être écrit. Son mot de passe actuel reste en vigueur.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Choisissez un emplacement pour le nouveau coffre&#xa0;:</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault. A vault name must not be empty or contain the character &quot;|&quot;.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» ne peut pas être utilisé pour un coffre. Un nom de coffre ne doit pas être vide ni contenir le caractère «&#xa0;|&#xa0;».</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Un coffre portant ce nom existe déjà. Indiquez un autre nom de coffre et réessayez.</translation>
    </message>
    <message>
        <source>The folder %1 already contains a vault. Please choose another folder.</source>
        <translation>Le dossier %1 contient déjà un coffre. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre. Le programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The new vault could not be written to %1, so it was not created.</source>
        <translation>Le nouveau coffre n&apos;a pas pu être écrit dans %1, il n&apos;a donc pas été créé.</translation>
    </message>
    <message>
        <source>The vault in %1 is damaged: its version file cannot be read.</source>
        <translation>Le coffre situé dans %1 est endommagé&#xa0;: son fichier de version ne peut pas être lu.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Un coffre portant ce nom existe déjà. Indiquez un autre nom de coffre et réessayez.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.</source>
        <translation> - Un coffre portant le même nom existe déjà.</translation>
    </message>
    <message>
        <source> - This vault name cannot be used on this computer.</source>
        <translation> - Ce nom de coffre ne peut pas être utilisé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>Saisissez un nouveau nom</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» ne peut pas être utilisé pour un coffre.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Saisissez votre mot de passe pour déverrouiller le coffre&#xa0;:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Veuillez réessayer en saisissant un mot de passe</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read, so the vault cannot be added.</source>
        <translation>Le fichier de clé de ce coffre ne peut pas être lu, le coffre ne peut donc pas être ajouté.</translation>
    </message>
    <message>
        <source>The vault in this folder is not encrypted, so it cannot be added.</source>
        <translation>Le coffre de ce dossier n&apos;est pas chiffré, il ne peut donc pas être ajouté.</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Le dossier sélectionné ne contient pas de coffre.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Choisissez le dossier de votre ou vos coffres existants&#xa0;:</translation>
    </message>
    <message>
        <source>The vault in %1 could not be loaded, so it was not added.</source>
        <translation>Le coffre situé dans %1 n&apos;a pas pu être chargé, il n&apos;a donc pas été ajouté.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Impossible d&apos;ajouter ce coffre. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The version file of the vault in %1 cannot be read.</source>
        <translation>Le fichier de version du coffre situé dans %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Voulez-vous vraiment retirer le coffre sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into the vault %1, so it stays in the list:
%2</source>
        <translation>Les modifications de ces fichiers n&apos;ont pas pu être enregistrées dans le coffre %1, il reste donc dans la liste&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it stays in the list with its changes.</source>
        <translation>Le coffre %1 n&apos;a pas pu être enregistré, il reste donc dans la liste avec ses modifications.</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>L&apos;élément sélectionné n&apos;est pas un coffre.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Indice de mot de passe</translation>
    </message>
    <message>
        <source>The application %1 could not be started.</source>
        <translation>L&apos;application %1 n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Créer un mot de passe</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 ne peut pas continuer, car la clé USB contient déjà un coffre. Retirez-le et réessayez.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Un coffre existe déjà sur la clé USB. Voulez-vous utiliser ce coffre&#xa0;?</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Aucun fichier d&apos;index n&apos;a été trouvé pour ce coffre. Veuillez lancer une réparation&#xa0;!</translation>
    </message>
    <message>
        <source>Enter the password again:</source>
        <translation>Saisissez à nouveau le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>The vault&apos;s key file cannot be read.</source>
        <translation>Le fichier de clé du coffre ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The passwords do not match. Do you want to try again?</source>
        <translation>Les mots de passe ne correspondent pas. Voulez-vous réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>The vault on the flash drive is not encrypted, so it cannot be used.</source>
        <translation>Le coffre de la clé USB n&apos;est pas chiffré, il ne peut donc pas être utilisé.</translation>
    </message>
    <message>
        <source>The folder on the flash drive is not a complete vault.</source>
        <translation>Le dossier de la clé USB n&apos;est pas un coffre complet.</translation>
    </message>
    <message>
        <source>The vault on the flash drive is damaged and cannot be opened.</source>
        <translation>Le coffre de la clé USB est endommagé et ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Votre mot de passe est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Vous avez dépassé le nombre maximal (10) de tentatives de connexion. Vous devez attendre 1 minute avant de vous reconnecter.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Échec de la lecture du fichier des systèmes de fichiers (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Le coffre de votre clé USB est introuvable. Voulez-vous en créer un nouveau&#xa0;?</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be created.</source>
        <translation>Le dossier du coffre %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation type="vanished">%1 n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Ce coffre n&apos;a pas pu être chargé. Il se trouve peut-être sur un autre ordinateur, ou le fichier d&apos;origine du coffre a été supprimé manuellement. Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Veuillez patienter jusqu&apos;à la fin de la création de l&apos;index de recherche...</translation>
    </message>
    <message>
        <source>%1 must be started from its USB flash drive.</source>
        <translation>%1 doit être lancé depuis sa clé USB.</translation>
    </message>
    <message>
        <source>%1 cannot create its private folder for opened files:
%2</source>
        <translation>%1 ne peut pas créer son dossier privé pour les fichiers ouverts&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Journalisation activée. Le fichier journal sera créé ici&#xa0;:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>A vault from a previous version was detected.
Please check the Brelwick website for upgrade instructions.</source>
        <translation>Un coffre d&apos;une version précédente a été détecté.
Consultez le site web de Brelwick pour les instructions de mise à niveau.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, protection du coffre&#xa0;: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1&#xa0;% utilisés)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>libres sur le disque sur</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 ne peut pas continuer, car le lecteur USB utilisé a été retiré. Cliquez sur OK pour quitter %1</translation>
    </message>
    <message>
        <source>The drive of these opened files was removed, so changes to them can no longer be saved into their vault. Their unencrypted copies are kept here:
%1</source>
        <translation>Le lecteur de ces fichiers ouverts a été retiré&#xa0;: leurs modifications ne peuvent plus être enregistrées dans leur coffre. Leurs copies non chiffrées sont conservées ici&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Coffre endommagé&#xa0;!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Le coffre est endommagé. Voulez-vous essayer de le réparer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Réparer maintenant</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Réparer plus tard</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Supprimer les fichiers orphelins</translation>
    </message>
    <message>
        <source>The vault %1 is no longer available, so the batch was stopped before its end.</source>
        <translation>Le coffre %1 n&apos;est plus disponible, le traitement a donc été arrêté avant la fin.</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>L&apos;application ne peut pas ajouter d&apos;autres fichiers, car le disque du coffre est plein.</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui à tout</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so the moved files stay where they were.</source>
        <translation>Le coffre %1 n&apos;a pas pu être enregistré, les fichiers déplacés restent donc à leur place.</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Veuillez réessayer</translation>
    </message>
    <message>
        <source>The changes to [%1] are not yet in the vault: they could not be saved into it. The file opens as you left it, and its changes go into the vault with its next save.</source>
        <translation>Les modifications de [%1] ne sont pas encore dans le coffre&#xa0;: elles n&apos;ont pas pu y être enregistrées. Le fichier s&apos;ouvre tel que vous l&apos;avez laissé, et ses modifications seront intégrées au coffre lors de son prochain enregistrement.</translation>
    </message>
    <message>
        <source>The password could not be changed: %1 Your current password is still in force.</source>
        <translation>Le mot de passe n&apos;a pas pu être modifié&#xa0;: %1 Votre mot de passe actuel reste valable.</translation>
    </message>
    <message>
        <source>the vault list could not be written.</source>
        <translation>la liste des coffres n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>the password hint could not be stored.</source>
        <translation>l&apos;indice du mot de passe n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>the change could not be recorded on the drive.</source>
        <translation>la modification n&apos;a pas pu être enregistrée sur le lecteur.</translation>
    </message>
    <message>
        <source>Your password has been changed, but the key files of these vaults could not be written: %1. Adding them on another computer still needs your previous password.</source>
        <translation>Votre mot de passe a été modifié, mais les fichiers de clé de ces coffres n&apos;ont pas pu être écrits&#xa0;: %1. Pour les ajouter sur un autre ordinateur, votre ancien mot de passe reste nécessaire.</translation>
    </message>
    <message>
        <source>Its files stay on the drive; Add Existing Vault brings it back.</source>
        <translation>Ses fichiers restent sur le lecteur&#xa0;; «&#xa0;Ajouter un coffre existant&#xa0;» permet de le récupérer.</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - À propos</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. Try again, or quit and lose its latest changes?</source>
        <translation>Le coffre %1 n&apos;a pas pu être enregistré. Réessayer, ou quitter et perdre ses dernières modifications&#xa0;?</translation>
    </message>
    <message>
        <source>The list of vaults on this drive does not open these vaults, so they stay closed:
%1</source>
        <translation>La liste des coffres de ce lecteur n&apos;ouvre pas ces coffres, ils restent donc fermés&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The lock file %1 is not a readable file (it may be a folder or a link, or its permissions forbid reading it). Remove it or repair its permissions, then start %2 again.</source>
        <translation>Le fichier de verrouillage %1 n&apos;est pas un fichier lisible (il peut s&apos;agir d&apos;un dossier ou d&apos;un lien, ou ses autorisations en interdisent la lecture). Supprimez-le ou réparez ses autorisations, puis redémarrez %2.</translation>
    </message>
    <message>
        <source>%1 was started from this drive on the computer &quot;%2&quot; on %3 and has not ended there properly, or still runs there.

Take over? Only do so when %1 no longer runs on &quot;%2&quot;.</source>
        <translation>%1 a été démarré depuis ce lecteur sur l&apos;ordinateur « %2 » le %3 et ne s&apos;y est pas terminé correctement, ou s&apos;y exécute encore.

Prendre le relais ? Ne le faites que si %1 ne s&apos;exécute plus sur « %2 ».</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Prendre le relais</translation>
    </message>
    <message>
        <source>The key files of these vaults still could not be written: %1. Adding them on another computer still needs an earlier password until there is room on their drive.</source>
        <translation>Les fichiers de clé de ces coffres n&apos;ont toujours pas pu être écrits&#xa0;: %1. Pour les ajouter sur un autre ordinateur, un ancien mot de passe reste nécessaire tant qu&apos;il n&apos;y a pas de place sur leur lecteur.</translation>
    </message>
    <message>
        <source>[%1] cannot be pasted here: it was copied or cut in a vault with another key. Items not pasted: %2.</source>
        <translation>[%1] ne peut pas être collé ici : il a été copié ou coupé dans un coffre ayant une autre clé. Éléments non collés : %2.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1]. Files not extracted: %2.</source>
        <translation>L’extraction s’est arrêtée à [%1]. Fichiers non extraits : %2.</translation>
    </message>
    <message>
        <source>The files cannot be extracted to [%1]: they need %2, but its disk has only %3 free.</source>
        <translation>Les fichiers ne peuvent pas être extraits dans [%1] : ils nécessitent %2, mais son disque n’a que %3 de libre.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1] because the disk is full. Files not extracted: %2.</source>
        <translation>L’extraction s’est arrêtée à [%1] car le disque est plein. Fichiers non extraits : %2.</translation>
    </message>
    <message>
        <source>The vault holds another item of the same name in the same folder, so [%1] was not extracted. Items not extracted: %2.</source>
        <translation>Le coffre contient un autre élément du même nom dans le même dossier, donc [%1] n’a pas été extrait. Éléments non extraits : %2.</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: cannot write %2: %3</source>
        <translation>Impossible d’ouvrir le fichier [%1] : impossible d’écrire %2 : %3</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: %2</source>
        <translation>Impossible d’ouvrir le fichier [%1] : %2</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Déplacement des éléments...</translation>
    </message>
    <message>
        <source>The drive of the vault %1 was removed, so [%2] was not added. Files not added: %3.</source>
        <translation>Le lecteur du coffre %1 a été retiré, donc [%2] n&apos;a pas été ajouté. Fichiers non ajoutés : %3.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so [%2] was not added. Files not added: %3.</source>
        <translation>Le coffre %1 n&apos;a pas pu être enregistré, donc [%2] n&apos;a pas été ajouté. Fichiers non ajoutés : %3.</translation>
    </message>
    <message>
        <source>Hidden items in the chosen folders were not added: %1.</source>
        <translation>Éléments masqués des dossiers choisis non ajoutés : %1.</translation>
    </message>
    <message>
        <source>Links to folders were not followed: %1.</source>
        <translation>Liens vers des dossiers non suivis : %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>Impossible de créer le dossier %1
Erreur : %2</translation>
    </message>
    <message>
        <source>The new name must not be empty.</source>
        <translation>Le nouveau nom ne doit pas être vide.</translation>
    </message>
    <message>
        <source>The folder %1 lies inside the vault folder %2. Please choose a folder outside every vault.</source>
        <translation>Le dossier %1 se trouve dans le dossier du coffre %2. Veuillez choisir un dossier hors de tout coffre.</translation>
    </message>
    <message>
        <source>The folder %1 is the settings folder of %2. Please choose another folder.</source>
        <translation>Le dossier %1 est le dossier des paramètres de %2. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>The folder %1 holds the settings folder of %2. Please choose another folder.</source>
        <translation>Le dossier %1 contient le dossier des paramètres de %2. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.</source>
        <translation>Le dossier %1 contient le dossier du coffre %2. Veuillez choisir un dossier qui ne contient aucun coffre.</translation>
    </message>
    <message>
        <source>These folders beside your vaults have the names a restore gives its copies, but nothing proves that a restore left them, so they were kept:
%1
Look through them and remove them yourself when you no longer need them.</source>
        <translation>Ces dossiers à côté de vos coffres portent les noms qu&apos;une restauration donne à ses copies, mais rien ne prouve qu&apos;une restauration les a laissés ; ils ont donc été conservés :
%1
Examinez-les et supprimez-les vous-même lorsque vous n&apos;en avez plus besoin.</translation>
    </message>
    <message>
        <source>These entries of the list of vaults were not opened, and nothing was written for them:
%1</source>
        <translation>Ces entrées de la liste des coffres n&apos;ont pas été ouvertes, et rien n&apos;a été écrit pour elles&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Switch between the panes</source>
        <translation>Passer d&apos;un volet à l&apos;autre</translation>
    </message>
    <message>
        <source>Context menu of the current item</source>
        <translation>Menu contextuel de l&apos;élément actuel</translation>
    </message>
    <message>
        <source>a special file (a pipe, a socket or a device)</source>
        <translation>un fichier spécial (un tube, un socket ou un périphérique)</translation>
    </message>
    <message>
        <source>a folder that cannot be read</source>
        <translation>un dossier illisible</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>un nom qui ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>changed while it was added</source>
        <translation>modifié pendant l&apos;ajout</translation>
    </message>
    <message>
        <source>%1 of the chosen items were not added. The details name each one and why.</source>
        <translation>%1 des éléments choisis n&apos;ont pas été ajoutés. Les détails indiquent chacun d&apos;eux et la raison.</translation>
    </message>
    <message>
        <source>The file being added: %1</source>
        <translation>Le fichier ajouté : %1</translation>
    </message>
    <message>
        <source>Items not added: %1.</source>
        <translation>Éléments non ajoutés : %1.</translation>
    </message>
    <message>
        <source>Files opened from your vaults were still open in other programs at the lock. What they saved before is in the vault; what they save now is kept encrypted until you log in.</source>
        <translation>Des fichiers ouverts depuis vos coffres étaient encore ouverts dans d&apos;autres programmes au moment du verrouillage. Ce qu&apos;ils ont enregistré avant est dans le coffre ; ce qu&apos;ils enregistrent maintenant reste chiffré jusqu&apos;à votre connexion.</translation>
    </message>
    <message>
        <source>The lock stopped a synchronization before it ended; what it had copied is kept. Start it again to finish it.</source>
        <translation>Le verrouillage a arrêté une synchronisation avant sa fin ; ce qu&apos;elle avait déjà copié est conservé. Relancez-la pour la terminer.</translation>
    </message>
    <message>
        <source>These files were open in other programs at the lock:
%1</source>
        <translation>Ces fichiers étaient ouverts dans d&apos;autres programmes au moment du verrouillage :
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock is now in the vault:
%1</source>
        <translation>Ce qui y a été enregistré après le verrouillage est maintenant dans le coffre :
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock could not be put into the vault; it is kept and tried again with the next save and at the next login:
%1</source>
        <translation>Ce qui y a été enregistré après le verrouillage n&apos;a pas pu être mis dans le coffre ; il est conservé et une nouvelle tentative a lieu au prochain enregistrement et à la prochaine connexion :
%1</translation>
    </message>
    <message>
        <source>Your password has been changed, but saves made while the window was locked could not be written again for it; they open with your previous password only.</source>
        <translation>Votre mot de passe a été modifié, mais ce qui a été enregistré pendant que la fenêtre était verrouillée n'a pas pu être réécrit pour lui ; cela ne s'ouvre qu'avec votre mot de passe précédent.</translation>
    </message>
    <message>
        <source>Another program changed the same files in this vault at the same time. This program&apos;s versions are kept:
%1</source>
        <translation>Un autre programme a modifié les mêmes fichiers de ce coffre au même moment. Les versions de ce programme sont conservées :
%1</translation>
    </message>
    <message>
        <source>The other program&apos;s versions are kept beside them:
%1</source>
        <translation>Les versions de l&apos;autre programme sont conservées à côté :
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Entrez votre mot de passe</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Choisir la langue]</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Mon coffre</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mon ordinateur</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nouveau coffre</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nouvelle clé USB</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Déconnecter le coffre</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Assistance en ligne...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Enregistrer les fichiers dans</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Ajouter un coffre existant</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Déplacer vers le dossier...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Afficher les versions précédentes</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Dossier de départ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Sauvegarder les données</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurer les données</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Sauvegarder le coffre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>L&apos;indice ne peut pas être identique au mot de passe</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Veuillez utiliser uniquement des caractères anglais</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Déplacement de l&apos;élément...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>Déplacement impossible</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Déplacement du fichier...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Copie du fichier...</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nom de classe non valide dans l&apos;archive.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Ajouter un coffre ici</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Ajouter un fichier ou créer un dossier ici</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mes fichiers protégés</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nom d&apos;élément en double.</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Traitement des éléments...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copie de l&apos;élément...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Un élément portant le même nom existe déjà à cet emplacement. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Oui </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui à tout</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Non </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Échec du déplacement</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>MorVaneLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Code de réponse incorrect.</translation>
    </message>
</context>
<context>
    <name>MorvaneLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Connexion de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Varnel Charger</source>
        <translation>Varnel Charger</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Saisissez votre adresse e-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Saisissez votre mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Pour réinitialiser votre mot de passe, cliquez sur le lien ci-dessous</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Réinitialiser le mot de passe</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>Votre mot de passe et votre adresse e-mail sont incorrects, veuillez réessayer.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>Votre mot de passe ou votre adresse e-mail est vide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>Le service de connexion cloud est injoignable, veuillez vérifier votre connexion Internet.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>Nombre maximal de tentatives dépassé. Veuillez patienter 1 minute avant de réessayer.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>Votre mot de passe ou votre adresse e-mail est incorrect. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>MorvaneRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Welcome to Brelwick!</source>
        <translation>Bienvenue dans Brelwick&#xa0;!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Avec ce produit, vous pouvez protéger vos précieux documents, photos et autres fichiers par mot de passe&#xa0;! Vous pouvez aussi sauvegarder vos données avec l&apos;utilitaire de sauvegarde inclus.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bienvenue dans l&apos;assistant de nouvel appareil.

Cet assistant vous guide dans la configuration d&apos;une nouvelle clé USB autonome.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Veuillez sélectionner un lecteur USB dans la liste ci-dessous </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID matériel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pellmark is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Pellmark télécharge et copie des données pour rendre votre clé USB portable. Cette opération peut prendre plusieurs minutes</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Téléchargement des fichiers d&apos;installation</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copie des données sur la clé USB</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Appareil configuré avec succès&#xa0;!

Vous pouvez maintenant fermer cet assistant et retirer l&apos;appareil.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - Nouvelle clé USB</translation>
    </message>
    <message>
        <source>This drive is already in use: it holds the settings of %1. Please choose another drive.</source>
        <translation>Ce lecteur est déjà utilisé&#xa0;: il contient les paramètres de %1. Veuillez choisir un autre lecteur.</translation>
    </message>
    <message>
        <source>This drive already holds a list of vaults. Please choose another drive.</source>
        <translation>Ce lecteur contient déjà une liste de coffres. Veuillez choisir un autre lecteur.</translation>
    </message>
    <message>
        <source>This drive already holds a vault. Please choose another drive.</source>
        <translation>Ce lecteur contient déjà un coffre. Veuillez choisir un autre lecteur.</translation>
    </message>
    <message>
        <source>This drive cannot be written to. Please choose another drive.</source>
        <translation>Impossible d&apos;écrire sur ce lecteur. Veuillez choisir un autre lecteur.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 cannot be created on the drive.</source>
        <translation>%1 ne peut pas être créé sur le lecteur.</translation>
    </message>
    <message>
        <source>The setup files could not be read.</source>
        <translation>Les fichiers d&apos;installation n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>Writing %1 failed. The drive may be full.</source>
        <translation>L&apos;écriture de %1 a échoué. Le lecteur est peut-être plein.</translation>
    </message>
    <message>
        <source>The drive could not be prepared: %1</source>
        <translation>Le lecteur n&apos;a pas pu être préparé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>Le dossier %1 ne peut pas être créé sur le lecteur.</translation>
    </message>
    <message>
        <source>Unable to write vault structure.</source>
        <translation>Impossible d&apos;écrire la structure du coffre.</translation>
    </message>
    <message>
        <source>The list of vaults could not be written to the drive.</source>
        <translation>La liste des coffres n&apos;a pas pu être écrite sur le lecteur.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre. Le programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written to the drive.</source>
        <translation>Le fichier de clé du nouveau coffre n&apos;a pas pu être écrit sur le lecteur.</translation>
    </message>
    <message>
        <source>This drive already holds a folder %1 that is not the program&apos;s. Please choose another drive.</source>
        <translation>Ce lecteur contient déjà un dossier %1 qui n&apos;est pas celui du programme. Veuillez choisir un autre lecteur.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Délais</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Délai d&apos;inactivité de l&apos;application</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Délai en minutes&#xa0;:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = délai désactivé</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Expiration du mot de passe</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Expiration en jours&#xa0;:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmation de suppression de fichier</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Méthode de chiffrement préférée&#xa0;:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bits</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bits</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bits</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bits</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Options de sauvegarde</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Emplacement de sauvegarde</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Données d&apos;application</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mes documents</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservation des sauvegardes</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Activer la conservation automatique des sauvegardes</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Nombre de sauvegardes à conserver&#xa0;:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Options de montage</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Emplacement de montage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>Cette option permet à l&apos;utilisateur de modifier le mot de passe d&apos;un coffre en particulier.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Activer l&apos;option de mot de passe distinct par coffre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Vous devez redémarrer l&apos;application pour que ces modifications prennent effet</translation>
    </message>
    <message>
        <source>The settings could not be saved. They apply until the application ends.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés. Ils s&apos;appliquent jusqu&apos;à la fermeture de l&apos;application.</translation>
    </message>
</context>
<context>
    <name>ProblemReportSender</name>
    <message>
        <source>Sending Report. . .</source>
        <translation>Envoi du rapport. . .</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>Erreur lors de l&apos;envoi du rapport !
%2 (%1)</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>Le rapport a bien été envoyé !</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Envoyer le rapport</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Quit and lose the changes</source>
        <translation>Quitter et perdre les modifications</translation>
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
        <translation>La réponse du serveur dépasse %1 octets</translation>
    </message>
    <message>
        <source>The transfer is too slow: it was ended after %1 seconds</source>
        <translation>Le transfert est trop lent&#xa0;: il a été interrompu au bout de %1 secondes</translation>
    </message>
    <message>
        <source>The server did not complete its answer within %1 seconds</source>
        <translation>Le serveur n&apos;a pas terminé sa réponse dans un délai de %1 secondes</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source> - User Login</source>
        <translation> - Connexion de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bienvenue dans l&apos;assistant de restauration.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Cet assistant vous guide dans la restauration des données actuelles à partir d&apos;une sauvegarde précédente.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Choisissez l&apos;emplacement à restaurer à partir du fichier de sauvegarde, puis cliquez sur «&#xa0;Suivant&#xa0;» pour continuer.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez la sauvegarde à restaurer, puis cliquez sur «&#xa0;Suivant&#xa0;» pour continuer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La clé de chiffrement de la sauvegarde sélectionnée n&apos;est pas disponible. &lt;/p&gt;&lt;p&gt;Une copie de la clé se trouve dans la sauvegarde, mais elle est protégée par un mot de passe.&lt;/p&gt;&lt;p&gt;Saisissez le mot de passe en vigueur lors de la création de la sauvegarde, puis cliquez sur «&#xa0;Suivant&#xa0;» pour continuer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mot de passe&#xa0;:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vous avez saisi un mot de passe incorrect. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Revenez en arrière et réessayez.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;En cliquant sur «&#xa0;Restaurer&#xa0;», vous remplacerez toutes les données du coffre sélectionné par celles de la sauvegarde.&lt;/p&gt;&lt;p&gt;Cliquez sur «&#xa0;Précédent&#xa0;» si des modifications sont nécessaires avant de continuer.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restauration des données de sauvegarde.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aucun autre fichier de sauvegarde n&apos;est disponible.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Données restaurées avec succès&#xa0;!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Vous pouvez maintenant fermer cet assistant et accéder aux données restaurées.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Assistant de restauration</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Sélectionnez le coffre à restaurer</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Autre coffre non répertorié</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; in %2 will be replaced.</source>
        <translation>Le coffre «&#xa0;%1&#xa0;» situé dans %2 sera remplacé.</translation>
    </message>
    <message>
        <source>The backup will become a new vault in a folder that you choose.</source>
        <translation>La sauvegarde deviendra un nouveau coffre dans un dossier de votre choix.</translation>
    </message>
    <message>
        <source>There is no vault that the backup could replace.</source>
        <translation>Aucun coffre ne peut être remplacé par la sauvegarde.</translation>
    </message>
    <message>
        <source>The vault to restore is no longer in the list.</source>
        <translation>Le coffre à restaurer ne figure plus dans la liste.</translation>
    </message>
    <message>
        <source>The backup could not be restored.</source>
        <translation>La sauvegarde n&apos;a pas pu être restaurée.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Choisissez le dossier dans lequel enregistrer le coffre.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was changed.</source>
        <translation>La sauvegarde n&apos;a pas pu être copiée entièrement. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The backup does not hold a vault that opens with its key. Nothing was changed.</source>
        <translation>La sauvegarde ne contient aucun coffre qui s&apos;ouvre avec sa clé. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The files of the vault folder could not be carried over. Nothing was changed.</source>
        <translation>Les fichiers du dossier du coffre n&apos;ont pas pu être transférés. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced. Nothing was changed.</source>
        <translation>Le dossier du coffre n&apos;a pas pu être remplacé. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened. Nothing was changed.</source>
        <translation>Le coffre restauré n&apos;a pas pu être ouvert. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre. Le programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The chosen folder does not exist.</source>
        <translation>Le dossier choisi n&apos;existe pas.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Il y a %n jour</numerusform>
            <numerusform>Il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup is damaged: %1 cannot be read. Nothing was changed.</source>
        <translation>La sauvegarde est endommagée&#xa0;: %1 ne peut pas être lu. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The restore could not be taken back completely. Your previous vault is kept in the folder %1.</source>
        <translation>La restauration n&apos;a pas pu être entièrement annulée. Votre coffre précédent est conservé dans le dossier %1.</translation>
    </message>
    <message>
        <source>The restore could not be prepared. Nothing was changed.</source>
        <translation>La restauration n&apos;a pas pu être préparée. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Your previous vault did not open again in the folder %1. The backup is still in %2.</source>
        <translation>Votre coffre précédent ne s&apos;est pas rouvert dans le dossier %1. La sauvegarde se trouve toujours dans %2.</translation>
    </message>
    <message>
        <source>The restore left the folder %1.</source>
        <translation>La restauration a laissé le dossier %1.</translation>
    </message>
    <message>
        <source>&quot;Repair vault&quot; in the vault&apos;s properties or another restore can bring the vault back.</source>
        <translation>« Réparer le coffre » dans les propriétés du coffre ou une autre restauration peut rétablir le coffre.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced.</source>
        <translation>Le dossier du coffre n&apos;a pas pu être remplacé.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened.</source>
        <translation>Le coffre restauré n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The restored vault could not be saved.</source>
        <translation>Le coffre restauré n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Pellmark - New Version Available</source>
        <translation>Pellmark - Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Pellmark - Updates configuration</source>
        <translation>Pellmark - Configuration des mises à jour</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>À quelle fréquence voulez-vous rechercher des mises à jour&#xa0;?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Une fois par semaine</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Une fois par mois</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Rechercher des mises à jour maintenant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Merci d&apos;utiliser %1
Vous utilisez %1&#xa0;%2. Aucune mise à jour n&apos;est disponible pour le moment.
Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Lancer la synchronisation des fichiers maintenant.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Il y a %n fichier à synchroniser.</numerusform>
            <numerusform>Il y a %n fichiers à synchroniser.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VaultIndexRepair</name>
    <message>
        <source>The vault folder %1 cannot be read; nothing was changed.</source>
        <translation>Le dossier du coffre %1 ne peut pas être lu&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read; nothing was changed.</source>
        <translation>Le dossier %1 n&apos;a pas pu être lu&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>No content files were found in %1; nothing was changed.</source>
        <translation>Aucun fichier de contenu n&apos;a été trouvé dans %1&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The vault key does not match its files</source>
        <translation>La clé du coffre ne correspond pas à ses fichiers</translation>
    </message>
    <message>
        <source>The repaired index could not be saved; the vault&apos;s index files were left as they were.</source>
        <translation>L&apos;index réparé n&apos;a pas pu être enregistré&#xa0;; les fichiers d&apos;index du coffre sont restés inchangés.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Réparation terminée avec succès.</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed.</source>
        <translation>Réparation annulée&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The vault changed while it was being repaired; nothing was changed.</source>
        <translation>Le coffre a été modifié pendant sa réparation&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Début de la réparation du fichier d&apos;index</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Items restored from folder indexes: %1
Items restored from content file headers: %2</source>
        <translation>Éléments restaurés à partir des index de dossiers : %1
Éléments restaurés à partir des en-têtes des fichiers de contenu : %2</translation>
    </message>
</context>
<context>
    <name>ZELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Sélectionnez un dossier de destination&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ZELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 en lecture
Erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 en écriture
Erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>ZELFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>Le fichier [%1] n&apos;est pas valide et ne peut pas être ouvert ni déchiffré. Il est endommagé, a été falsifié ou appartient à une autre licence.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Vous pouvez supprimer la référence au fichier, ou vérifier que le lecteur est connecté et réessayer.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Le fichier [%1] est verrouillé.
Fermez l&apos;application qui verrouille ce fichier, puis réessayez.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>Le fichier chiffré n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>ZELFileSystem</name>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nom de l&apos;élément actuel non valide.</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be read: the file is damaged or incomplete. It has been left unchanged.</source>
        <translation>La liste de vos coffres n&apos;a pas pu être lue&#xa0;: le fichier est endommagé ou incomplet. Il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1: its folder holds the program&apos;s settings</source>
        <translation>%1&#xa0;: son dossier contient les réglages du programme</translation>
    </message>
    <message>
        <source>%1: the same vault as %2 (the same id)</source>
        <translation>%1&#xa0;: le même coffre que %2 (le même identifiant)</translation>
    </message>
    <message>
        <source>%1: the same folder as %2</source>
        <translation>%1&#xa0;: le même dossier que %2</translation>
    </message>
</context>
<context>
    <name>ZELFileWatcher</name>
    <message>
        <source>%1 was changed in the vault while it was open here (by a synchronization or another program). Both versions are kept: your changes are saved beside it as %2, and further saves of the open file go there.</source>
        <translation>%1 a été modifié dans le coffre pendant qu&apos;il était ouvert ici (par une synchronisation ou un autre programme). Les deux versions sont conservées&#xa0;: vos modifications sont enregistrées à côté sous le nom %2, et les prochains enregistrements du fichier ouvert iront là.</translation>
    </message>
    <message>
        <source>The vault %1 is not available now: its drive or its folder is gone. The changes to %2 are kept in the working copy %3 and go into the vault with the next save once the vault is back.</source>
        <translation>Le coffre %1 n&apos;est pas disponible pour le moment&#xa0;: son lecteur ou son dossier a disparu. Les modifications de %2 sont conservées dans la copie de travail %3 et iront dans le coffre au prochain enregistrement, dès que le coffre sera de retour.</translation>
    </message>
    <message>
        <source>The vault file of the working copy %1 is no longer there; the changes could not be saved into the vault.</source>
        <translation>Le fichier du coffre de la copie de travail %1 n&apos;existe plus&#xa0;; les modifications n&apos;ont pas pu être enregistrées dans le coffre.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation type="vanished">Le coffre %1 n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into their vaults. The unencrypted copies are kept here:
%1</source>
        <translation>Les modifications de ces fichiers n&apos;ont pas pu être enregistrées dans leurs coffres. Les copies non chiffrées sont conservées ici&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: the vault %2 could not be saved.</source>
        <translation type="vanished">Les modifications de %1 n’ont pas pu être enregistrées dans le coffre : le coffre %2 n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: %2</source>
        <translation>Les modifications de %1 n’ont pas pu être enregistrées dans le coffre : %2</translation>
    </message>
</context>
<context>
    <name>ZELItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Mise à jour des informations du dossier</translation>
    </message>
</context>
<context>
    <name>ZELProblemReport</name>
    <message>
        <source>A problem occured during the execution of this application.</source>
        <translation>Un problème est survenu pendant l&apos;exécution de cette application.</translation>
    </message>
    <message>
        <source>Please click Ok to report this problem or Cancel to quit.</source>
        <translation>Cliquez sur OK pour signaler ce problème ou sur Annuler pour quitter.</translation>
    </message>
    <message>
        <source>If you have this same problem more often and can tell us</source>
        <translation>Si ce problème se reproduit souvent et que vous pouvez nous indiquer</translation>
    </message>
    <message>
        <source>how to reproduce it, please contact %5</source>
        <translation>comment le reproduire, veuillez contacter %5</translation>
    </message>
    <message>
        <source>Please download the latest beta from our download page and verify</source>
        <translation>Veuillez télécharger la dernière version bêta depuis notre page de téléchargement et vérifier</translation>
    </message>
    <message>
        <source>if the problem is still in the latest beta. The download link for</source>
        <translation>si le problème persiste dans cette version. Le lien de téléchargement des</translation>
    </message>
    <message>
        <source>beta releases is at the bottom of the download page.</source>
        <translation>versions bêta se trouve en bas de la page de téléchargement.</translation>
    </message>
    <message>
        <source>Problem data:</source>
        <translation>Données du problème :</translation>
    </message>
    <message>
        <source>Filename: %1 (%2)</source>
        <translation>Nom du fichier : %1 (%2)</translation>
    </message>
    <message>
        <source>Function: %3 condition %4</source>
        <translation>Fonction : %3 condition %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Un problème est survenu</translation>
    </message>
</context>
<context>
    <name>ZELProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100&#xa0;%</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Temps restant estimé&#xa0;: 0,00 minute</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Temps restant estimé&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <translation>
            <numerusform>seconde</numerusform>
            <numerusform>secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>heure</numerusform>
            <numerusform>heures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZELPromisedMimeData</name>
    <message>
        <source>The items cannot be handed to the other program: their decrypted copies need %1, but the private folder for them, %2, has only %3 free.</source>
        <translation>Les éléments ne peuvent pas être remis à l&apos;autre programme : leurs copies déchiffrées nécessitent %1, mais leur dossier privé, %2, n&apos;a que %3 de libre.</translation>
    </message>
</context>
<context>
    <name>ZELSync</name>
    <message>
        <source>Sync failed: the vault %1 is not available, its drive or its folder is gone</source>
        <translation>Échec de la synchronisation&#xa0;: le coffre %1 n&apos;est pas disponible, son lecteur ou son dossier a disparu</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Échec de la synchronisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>Sync failed: the vault is not open</source>
        <translation>Échec de la synchronisation&#xa0;: le coffre n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Aucun partenaire de synchronisation défini.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Skipped %1: the folder holds the vault or lies inside it</source>
        <translation>%1 ignoré&#xa0;: le dossier contient le coffre ou se trouve à l&apos;intérieur</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Échec de la lecture du fichier d&apos;état de synchronisation</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Échec de la synchronisation&#xa0;: le partenaire n&apos;existe pas</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Skipped %1: the path leads outside the synchronized folder</source>
        <translation>%1 ignoré&#xa0;: le chemin sort du dossier synchronisé</translation>
    </message>
    <message>
        <source>Skipped %1: a folder of that name is in the vault</source>
        <translation>%1 ignoré&#xa0;: un dossier de ce nom se trouve dans le coffre</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Échec de l&apos;écriture du fichier d&apos;état de synchronisation</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read (error %2).</source>
        <translation>Le dossier du coffre %1 ne peut pas être lu (erreur %2).</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on a disk</source>
        <translation>%1 ignoré&#xa0;: ce nom ne peut pas être utilisé sur un disque</translation>
    </message>
    <message>
        <source>Not synchronized, the names differ only in letter case: %1</source>
        <translation>Non synchronisé, les noms ne diffèrent que par la casse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on this disk</source>
        <translation>%1 ignoré&#xa0;: ce nom ne peut pas être utilisé sur ce disque</translation>
    </message>
    <message>
        <source>Skipped %1: its modification time is not valid</source>
        <translation>%1 ignoré&#xa0;: sa date de modification n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be stored in a vault</source>
        <translation>%1 ignoré&#xa0;: ce nom ne peut pas être enregistré dans un coffre</translation>
    </message>
    <message>
        <source>Skipped %1: it changed on both sides and could not be renamed</source>
        <translation>%1 ignoré&#xa0;: il a été modifié des deux côtés et n&apos;a pas pu être renommé</translation>
    </message>
    <message>
        <source>Changed on both sides: the disk&apos;s version of %1 is kept as %2</source>
        <translation>Modifié des deux côtés&#xa0;: la version de %1 présente sur le disque est conservée sous le nom %2</translation>
    </message>
    <message>
        <source>Changed on both sides: the vault&apos;s version of %1 is kept as %2</source>
        <translation>Modifié des deux côtés&#xa0;: la version de %1 présente dans le coffre est conservée sous le nom %2</translation>
    </message>
    <message>
        <source>The last synchronization was not completed: nothing is deleted this time, missing files are copied again</source>
        <translation>La dernière synchronisation n&apos;a pas été terminée&#xa0;: rien n&apos;est supprimé cette fois-ci, les fichiers manquants sont copiés à nouveau</translation>
    </message>
    <message>
        <source>Skipped, larger than 4 GiB, which this disk cannot hold: %1</source>
        <translation>Ignoré, plus de 4 Gio, ce que ce disque ne peut pas contenir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sync failed: the files copied to the disk could not be written</source>
        <translation>Échec de la synchronisation&#xa0;: les fichiers copiés sur le disque n&apos;ont pas pu être écrits</translation>
    </message>
    <message>
        <source>Sync failed: the vault could not be saved</source>
        <translation>Échec de la synchronisation&#xa0;: le coffre n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Début de la synchronisation sur %1 : %2 avec %3</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Début de l&apos;analyse sur %1 : %2 avec %3</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>Copie de %1 du coffre vers le disque : %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>Copie de %1 du disque vers le coffre : %2</translation>
    </message>
    <message>
        <source>Skipped, links are not followed: %1</source>
        <translation>Ignorés, les liens ne sont pas suivis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the folder cannot be read</source>
        <translation>%1 ignoré : le dossier ne peut pas être lu</translation>
    </message>
    <message>
        <source>Skipped %1: it is not a regular file or folder</source>
        <translation>%1 ignoré : ce n&apos;est ni un fichier ordinaire ni un dossier</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied</source>
        <translation>%1 ignoré : il a été modifié pendant la copie</translation>
    </message>
    <message>
        <source>Skipped %1: its content in the vault is damaged or missing</source>
        <translation>%1 ignoré&#xa0;: son contenu dans le coffre est endommagé ou manquant</translation>
    </message>
    <message>
        <source>Skipped %1: it cannot be read (%2)</source>
        <translation>%1 ignoré&#xa0;: il ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>Skipped %1: it or its folder was removed from the disk during the run</source>
        <translation>%1 ignoré&#xa0;: lui ou son dossier a été supprimé du disque pendant l’exécution</translation>
    </message>
</context>
<context>
    <name>ZELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progression de la synchronisation&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisation</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Synchronisation du coffre %1 sur %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Aucun élément n&apos;a été synchronisé</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Synchronisation terminée avec succès.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Réparation terminée avec succès.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors. See the log for details.</source>
        <translation>Synchronisation terminée avec des erreurs. Consultez le journal pour plus de détails.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Confirmation de suppression de fichier</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Le fichier ci-dessous sera définitivement supprimé. Voulez-vous continuer&#xa0;?
Si vous continuez, vous ne pourrez pas récupérer ce fichier.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Ne pas supprimer</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Mémoriser mon choix et ne plus demander</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ZELUpdateCheck</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Recherche de mises à jour... veuillez patienter</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nouvelle version disponible</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configuration des mises à jour</translation>
    </message>
</context>
<context>
    <name>ZELUpdateDownload</name>
    <message>
        <source>Downloading the update...              </source>
        <translation>Téléchargement de la mise à jour...              </translation>
    </message>
    <message>
        <source>there is no private temporary folder</source>
        <translation>il n&apos;existe pas de dossier temporaire privé</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>nom de fichier non valide</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Seules les adresses https sont acceptées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the signature is too large</source>
        <translation>la signature est trop volumineuse</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Trop de redirections</translation>
    </message>
    <message>
        <source>Redirect to an address that is not https refused: %1</source>
        <translation>Redirection vers une adresse non https refusée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 %2</source>
        <translation>Réponse inattendue %1&#xa0;%2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Échec du téléchargement de la signature.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Échec de l&apos;installation.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>L&apos;application n&apos;a pas pu être mise à jour.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>L&apos;application va maintenant appliquer la mise à jour et redémarrer.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Le programme de mise à jour n&apos;a pas pu définir les autorisations.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Le programme de mise à jour n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The update offers version %1, which is older than the running version %2. It is not installed.</source>
        <translation>La mise à jour propose la version %1, qui est plus ancienne que la version en cours %2. Elle n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
</context>
<context>
    <name>ZelFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nom du dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Nombre total de fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espace de stockage total&#xa0;:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Chemin complet&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ZelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Version du coffre&#xa0;:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Type de chiffrement&#xa0;:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Nombre total de fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espace de stockage total&#xa0;:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Chemin physique complet&#xa0;:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Définir le mot de passe du coffre</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Réparer le coffre</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Partenaires de synchronisation&#xa0;:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Dossier local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Dossier du coffre</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The folder %1 cannot be synchronised with this vault: it holds the vault&apos;s own files or lies among them.</source>
        <translation>Le dossier %1 ne peut pas être synchronisé avec ce coffre&#xa0;: il contient les fichiers propres du coffre ou se trouve parmi eux.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Choisissez un dossier avec lequel synchroniser&#xa0;:</translation>
    </message>
    <message>
        <source>The vault&apos;s key could not be confirmed on its index file. The vault password was not set.</source>
        <translation>La clé du coffre n&apos;a pas pu être vérifiée sur son fichier d&apos;index. Le mot de passe du coffre n&apos;a pas été défini.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Saisissez un nouveau mot de passe pour chiffrer la clé&#xa0;:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Veuillez réessayer en saisissant un mot de passe</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be read. The vault password was not set.</source>
        <translation>Le fichier de clé du coffre n&apos;a pas pu être lu. Le mot de passe du coffre n&apos;a pas été défini.</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be written. The vault password was not set.</source>
        <translation>Le fichier de clé du coffre n&apos;a pas pu être écrit. Le mot de passe du coffre n&apos;a pas été défini.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Voulez-vous mettre à niveau le coffre vers la version la plus récente&#xa0;?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded; it keeps its format.</source>
        <translation>Le coffre n&apos;a pas pu être mis à niveau&#xa0;; il conserve son format.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progression de la réparation</translation>
    </message>
</context>
<context>
    <name>morvane_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Veuillez lire attentivement le contrat de licence suivant</translation>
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
&lt;p&gt;&lt;b&gt;CONTRAT DE LICENCE UTILISATEUR FINAL DE BRELWICK (TEXTE PROVISOIRE)&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Ce contrat provisoire tient lieu des conditions de licence définitives, que l&apos;éditeur fournira. Il s&apos;agit d&apos;un contrat entre vous et l&apos;éditeur de Brelwick (le «&#xa0;Logiciel&#xa0;») portant sur la copie du Logiciel présente sur ce lecteur.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Utilisation.&lt;/b&gt; Vous pouvez utiliser le Logiciel sur tout ordinateur auquel vous branchez le lecteur qui le contient, afin de conserver vos propres fichiers dans des coffres chiffrés.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Vos données.&lt;/b&gt; Le Logiciel chiffre vos fichiers avec votre mot de passe. Personne, pas même l&apos;éditeur, ne peut récupérer vos fichiers sans lui. Conservez votre mot de passe en lieu sûr et faites des sauvegardes de vos coffres.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Restrictions.&lt;/b&gt; Vous ne pouvez pas vendre, louer ni concéder en sous-licence le Logiciel, ni en retirer les mentions.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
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
&lt;p&gt;&lt;b&gt;4. Mises à jour et utilisation du réseau.&lt;/b&gt; Le Logiciel peut rechercher des mises à jour et ne peut envoyer un rapport de problème qu&apos;avec votre accord. Vos mots de passe et vos clés ne sont jamais envoyés.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Absence de garantie.&lt;/b&gt; Le Logiciel est fourni «&#xa0;en l&apos;état&#xa0;», sans garantie d&apos;aucune sorte, dans les limites permises par la loi.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Limitation de responsabilité.&lt;/b&gt; Dans les limites permises par la loi, l&apos;éditeur n&apos;est pas responsable des pertes de données ou autres dommages résultant de l&apos;utilisation du Logiciel.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;7. Confidentialité.&lt;/b&gt; La manière dont l&apos;éditeur traite les informations personnelles est décrite dans sa déclaration de confidentialité.&lt;/p&gt;
&lt;p&gt;En cochant la case ci-dessous, vous confirmez avoir lu et accepté ce contrat.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>J&apos;ai lu et j&apos;accepte le contrat de licence et la </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>déclaration de confidentialité</translation>
    </message>
</context>
<context>
    <name>morvane_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protection des données</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 façons de protéger vos fichiers</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Glissez-déposez des fichiers sur l&apos;écran principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copiez et collez des fichiers sur l&apos;écran principal</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Cliquez sur le bouton «&#xa0;Ajouter des fichiers&#xa0;» pour parcourir et ajouter des fichiers</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Utilisez «&#xa0;Sauvegarder les données&#xa0;» pour protéger vos données contre la perte</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
</TS>
