<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>privacy statement</source>
        <translation>declaración de privacidad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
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
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Introduzca su contraseña actual:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Introduzca su nueva contraseña:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Vuelva a introducir su nueva contraseña:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indicio de contraseña: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Puede escribir aquí un indicio de contraseña que le ayude a recordarla.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Elija una palabra o frase lo bastante clara para recordársela, pero lo bastante vaga&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;como para que nadie pueda adivinar su contraseña.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Por ejemplo: si su contraseña es &amp;quot;SilverHarbour&amp;quot;, su indicio podría ser &amp;quot;barcos&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Seguridad de la contraseña:</translation>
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
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>¿Seguro que desea eliminar el archivo?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>No volver a hacer esta pregunta.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?</source>
        <translation>¿Seguro que desea eliminar la carpeta?</translation>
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
        <translation>Crear contraseña</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Cree su contraseña:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme su contraseña:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indicio de contraseña: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Puede escribir aquí un indicio de contraseña que le ayude a recordarla.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Elija una palabra o frase lo bastante clara para recordársela, pero lo bastante vaga&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;como para que nadie pueda adivinar su contraseña.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Por ejemplo: si su contraseña es &amp;quot;SilverHarbour&amp;quot;, su indicio podría ser &amp;quot;barcos&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Seguridad de la contraseña:</translation>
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
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Se ha superado la cuota de disco</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>El nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>No se puede mover a otro dispositivo</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Se agotó el tiempo de espera de la conexión con el servidor remoto</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Solo se aceptan direcciones https: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Su contraseña de %1 ha alcanzado su fecha de caducidad. Se recomienda cambiar la contraseña con frecuencia para garantizar el máximo nivel de seguridad. ¿Desea cambiarla ahora?</translation>
    </message>
    <message>
        <source>This app is running on a Ravelin device and is in read-only mode.</source>
        <translation>Esta aplicación se está ejecutando en un dispositivo Ravelin y está en modo de solo lectura.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>No se pueden agregar archivos aquí.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Seleccionar archivos para cifrar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>El nombre de archivo %1 contiene caracteres que no se admiten en todas las plataformas.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 ya contiene un archivo llamado «</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>». ¿Desea reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>No se puede cifrar el archivo seleccionado. Puede deberse a una restricción del sistema de archivos de la unidad flash USB o a que la unidad está llena.</translation>
    </message>
    <message>
        <source>This app is running on an Varnel Charger and is in read-only mode.</source>
        <translation>Esta aplicación se está ejecutando en un Varnel Charger y está en modo de solo lectura.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Copiando archivo...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copiando elemento...</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Ya existe un archivo con el mismo nombre en esta ubicación. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>No se pudo guardar la caja fuerte %1.</translation>
    </message>
    <message>
        <source>Waiting for another program that is saving the vault %1 ...</source>
        <translation>Esperando a otro programa que está guardando la bóveda %1 ...</translation>
    </message>
    <message>
        <source>Waiting for the vault %1 to finish saving ...</source>
        <translation>Esperando a que termine de guardarse la bóveda %1 ...</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Introduzca un nombre para la nueva carpeta:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>No se pudo crear la carpeta «%1»</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>No puede crear una carpeta aquí.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>La carpeta %1 contiene caracteres que no se admiten en todas las plataformas.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Ya existe una carpeta con el nombre especificado. Especifique otro nombre de carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Introduzca un nombre nuevo:                                        </translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Se va a cambiar la extensión del nombre de archivo. ¿Seguro que desea cambiarle el nombre?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Ya existe un elemento con el nombre especificado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>No se pudieron quitar algunos archivos de la caja fuerte %1 de %2.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Ha elegido eliminar la caja fuerte [%1]. También se eliminarán todos los archivos que contiene. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>¿Seguro que desea eliminar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>¿Seguro que desea quitar la carpeta seleccionada?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>El elemento seleccionado no es una carpeta.</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmar eliminación</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Elija la carpeta en la que extraer los archivos:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>El nombre de archivo %1 contiene caracteres que no se admiten en todas las plataformas y no se puede copiar.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 no puede extraer algunos de los elementos seleccionados.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 no puede crear una carpeta en su ruta.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>La carpeta ya contiene un archivo «%1». ¿Desea reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Descifrando...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Eliminar la referencia al archivo</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Los archivos seleccionados se han extraído en: [%1]</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>la carpeta de la caja fuerte no existe</translation>
    </message>
    <message>
        <source>the backup folder could not be written</source>
        <translation>no se pudo escribir la carpeta de copia de seguridad</translation>
    </message>
    <message>
        <source>a file could not be copied (the backup disk may be full)</source>
        <translation>no se pudo copiar un archivo (puede que el disco de copia de seguridad esté lleno)</translation>
    </message>
    <message>
        <source>no random data was available for the backup header</source>
        <translation>no había datos aleatorios disponibles para el encabezado de la copia de seguridad</translation>
    </message>
    <message>
        <source>the backup folder exists already</source>
        <translation>la carpeta de copia de seguridad ya existe</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>No hay nada que copiar, ya que su caja fuerte no contiene datos.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>La caja fuerte %1 no existe.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it was not backed up.</source>
        <translation>No se pudo guardar la caja fuerte %1, por lo que no se ha hecho la copia de seguridad.</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed: %2.</source>
        <translation>La copia de seguridad de la caja fuerte %1 ha fallado: %2.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Haciendo copia de seguridad...</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>la caja fuerte cambió mientras se copiaba</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>La copia de seguridad se completó correctamente.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>No hay ningún archivo de copia de seguridad en la ubicación de copias de seguridad</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved.</source>
        <translation>No se pudo guardar la lista de cajas fuertes.</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Obteniendo la lista de archivos para sincronizar...</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opciones</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Propiedades de la carpeta</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Propiedades de la caja fuerte</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>La aplicación no puede cambiar el nombre del archivo</translation>
    </message>
    <message>
        <source>A file or folder cannot be copied or moved onto itself or into itself.</source>
        <translation>No se puede copiar ni mover un archivo o una carpeta sobre sí mismo ni dentro de sí mismo.</translation>
    </message>
    <message>
        <source>This vault is unlocked with the cloud account, which is not available in this version.</source>
        <translation>Esta caja fuerte se desbloquea con la cuenta en la nube, que no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Esa no es la contraseña correcta de esta caja fuerte. ¿Desea volver a intentarlo?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sí </translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>No se pudo cargar esta caja fuerte. Puede que esté en otro equipo o que el archivo original de la caja fuerte se haya eliminado manualmente.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Cargar caja fuerte</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Se puede acceder a la ubicación de la caja fuerte, pero no se pudo cargar. ¿Desea intentar repararla?</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: its name or the name of a folder or vault above it cannot be used on this computer.</source>
        <translation>No se puede abrir el archivo [%1]: su nombre o el de una carpeta o caja fuerte superior no se puede usar en este equipo.</translation>
    </message>
    <message>
        <source>The folder for the working copy of [%1] cannot be created.</source>
        <translation>No se puede crear la carpeta para la copia de trabajo de [%1].</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Este archivo ya está abierto o en uso.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Cierre la aplicación que bloquea el archivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>El archivo [%1] no es válido y no se puede abrir ni descifrar. Está dañado, ha sido manipulado o pertenece a otra licencia.</translation>
    </message>
    <message>
        <source>Do you want to delete it from your vault?</source>
        <translation>¿Desea eliminarlo de su caja fuerte?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened.</source>
        <translation>No se pudo abrir el documento [%1].</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>No hay ninguna aplicación predeterminada para abrir el documento [%1]</translation>
    </message>
    <message>
        <source>Choose application...</source>
        <translation>Elegir aplicación...</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>Archivos de aplicación (*.desktop)</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Cambiar contraseña</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La contraseña actual introducida no es válida. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The password of the vault %1 could not be changed: its key file could not be written. Its current password is still in force.</source>
        <translation>No se pudo cambiar la contraseña de la caja fuerte %1: no se pudo escribir su archivo de clave. Su contraseña actual sigue vigente.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Seleccione una ubicación para la nueva caja fuerte:</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault. A vault name must not be empty or contain the character &quot;|&quot;.</source>
        <translation>El nombre «%1» no se puede usar para una caja fuerte. El nombre de una caja fuerte no puede estar vacío ni contener el carácter «|».</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Ya existe una caja fuerte con el nombre especificado. Especifique otro nombre e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The folder %1 already contains a vault. Please choose another folder.</source>
        <translation>La carpeta %1 ya contiene una caja fuerte. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. El programa no puede continuar.</translation>
    </message>
    <message>
        <source>The new vault could not be written to %1, so it was not created.</source>
        <translation>No se pudo escribir la nueva caja fuerte en %1, por lo que no se ha creado.</translation>
    </message>
    <message>
        <source>The vault in %1 is damaged: its version file cannot be read.</source>
        <translation>La caja fuerte de %1 está dañada: no se puede leer su archivo de versión.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Ya existe una caja fuerte con el nombre especificado. Especifique otro nombre e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.</source>
        <translation> - Ya existe una caja fuerte con el mismo nombre.</translation>
    </message>
    <message>
        <source> - This vault name cannot be used on this computer.</source>
        <translation> - Este nombre de caja fuerte no se puede usar en este equipo.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>Introduzca un nombre nuevo</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault.</source>
        <translation>El nombre «%1» no se puede usar para una caja fuerte.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduzca su contraseña para desbloquear la caja fuerte:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Vuelva a intentarlo e introduzca una contraseña</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read, so the vault cannot be added.</source>
        <translation>No se puede leer el archivo de clave de esta caja fuerte, por lo que no se puede agregar.</translation>
    </message>
    <message>
        <source>The vault in this folder is not encrypted, so it cannot be added.</source>
        <translation>La caja fuerte de esta carpeta no está cifrada, por lo que no se puede agregar.</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>La carpeta seleccionada no contiene ninguna caja fuerte.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Elija la carpeta de sus cajas fuertes existentes:</translation>
    </message>
    <message>
        <source>The vault in %1 could not be loaded, so it was not added.</source>
        <translation>No se pudo cargar la caja fuerte de %1, por lo que no se ha agregado.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>No se puede agregar esta caja fuerte. El error es: %1</translation>
    </message>
    <message>
        <source>The version file of the vault in %1 cannot be read.</source>
        <translation>No se puede leer el archivo de versión de la caja fuerte de %1.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>¿Seguro que desea quitar la caja fuerte seleccionada?</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into the vault %1, so it stays in the list:
%2</source>
        <translation>No se pudieron guardar en la caja fuerte %1 los cambios de estos archivos, por lo que permanece en la lista:
%2</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it stays in the list with its changes.</source>
        <translation>No se pudo guardar la caja fuerte %1, por lo que permanece en la lista con sus cambios.</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>El elemento seleccionado no es una caja fuerte.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Indicio de contraseña</translation>
    </message>
    <message>
        <source>The application %1 could not be started.</source>
        <translation>No se pudo iniciar la aplicación %1.</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Crear contraseña</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>%1 no puede continuar porque ya hay una caja fuerte en la unidad flash. Quítela e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Ya existe una caja fuerte en la unidad flash. ¿Desea usar esa caja fuerte?</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>No se encontró ningún archivo de índice para esta caja fuerte. Ejecute la reparación.</translation>
    </message>
    <message>
        <source>Enter the password again:</source>
        <translation>Vuelva a introducir la contraseña:</translation>
    </message>
    <message>
        <source>The vault&apos;s key file cannot be read.</source>
        <translation>No se puede leer el archivo de clave de la caja fuerte.</translation>
    </message>
    <message>
        <source>The passwords do not match. Do you want to try again?</source>
        <translation>Las contraseñas no coinciden. ¿Desea volver a intentarlo?</translation>
    </message>
    <message>
        <source>The vault on the flash drive is not encrypted, so it cannot be used.</source>
        <translation>La caja fuerte de la unidad flash no está cifrada, por lo que no se puede usar.</translation>
    </message>
    <message>
        <source>The folder on the flash drive is not a complete vault.</source>
        <translation>La carpeta de la unidad flash no es una caja fuerte completa.</translation>
    </message>
    <message>
        <source>The vault on the flash drive is damaged and cannot be opened.</source>
        <translation>La caja fuerte de la unidad flash está dañada y no se puede abrir.</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>La contraseña no es correcta. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Ha superado el número máximo (10) de intentos de inicio de sesión. Debe esperar 1 minuto antes de volver a iniciar sesión.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Error al leer el archivo de sistemas de archivos (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Falta la caja fuerte de su unidad flash. ¿Desea crear una nueva?</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta de la caja fuerte %1.</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation type="vanished">%1 no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>No se pudo cargar esta caja fuerte. Puede que esté en otro equipo o que el archivo original de la caja fuerte se haya eliminado manualmente. El error es: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Espere a que termine de crearse el índice de búsqueda...</translation>
    </message>
    <message>
        <source>%1 must be started from its USB flash drive.</source>
        <translation>%1 debe iniciarse desde su unidad flash USB.</translation>
    </message>
    <message>
        <source>%1 cannot create its private folder for opened files:
%2</source>
        <translation>%1 no puede crear su carpeta privada para los archivos abiertos:
%2</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registro activado. El archivo de registro se creará aquí:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 ya se está ejecutando.</translation>
    </message>
    <message>
        <source>A vault from a previous version was detected.
Please check the Brelwick website for upgrade instructions.</source>
        <translation>Se ha detectado una caja fuerte de una versión anterior.
Consulte el sitio web de Brelwick para ver las instrucciones de actualización.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Contrato de licencia para el usuario final</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Cómo empezar</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, protección de la caja fuerte: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1 % en uso)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>libres en el disco de</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 no puede continuar porque se ha retirado la unidad USB utilizada. Haga clic en Aceptar para salir de %1</translation>
    </message>
    <message>
        <source>The drive of these opened files was removed, so changes to them can no longer be saved into their vault. Their unencrypted copies are kept here:
%1</source>
        <translation>Se ha retirado la unidad de estos archivos abiertos, por lo que sus cambios ya no se pueden guardar en su caja fuerte. Sus copias sin cifrar se conservan aquí:
%1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>¡Caja fuerte dañada!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Se han detectado daños en la caja fuerte. ¿Desea intentar repararla ahora?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Reparar ahora</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Reparar más tarde</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Quitar archivos huérfanos</translation>
    </message>
    <message>
        <source>The vault %1 is no longer available, so the batch was stopped before its end.</source>
        <translation>La caja fuerte %1 ya no está disponible, por lo que el proceso se detuvo antes de terminar.</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>La aplicación no puede agregar más archivos porque el disco de la caja fuerte está lleno.</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so the moved files stay where they were.</source>
        <translation>No se pudo guardar la caja fuerte %1, por lo que los archivos movidos permanecen donde estaban.</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>The changes to [%1] are not yet in the vault: they could not be saved into it. The file opens as you left it, and its changes go into the vault with its next save.</source>
        <translation>Los cambios de [%1] aún no están en la caja fuerte: no se pudieron guardar en ella. El archivo se abre tal como lo dejó, y sus cambios pasarán a la caja fuerte la próxima vez que se guarde.</translation>
    </message>
    <message>
        <source>The password could not be changed: %1 Your current password is still in force.</source>
        <translation>No se pudo cambiar la contraseña: %1 Su contraseña actual sigue siendo válida.</translation>
    </message>
    <message>
        <source>the vault list could not be written.</source>
        <translation>no se pudo escribir la lista de cajas fuertes.</translation>
    </message>
    <message>
        <source>the password hint could not be stored.</source>
        <translation>no se pudo guardar el indicio de la contraseña.</translation>
    </message>
    <message>
        <source>the change could not be recorded on the drive.</source>
        <translation>no se pudo registrar el cambio en la unidad.</translation>
    </message>
    <message>
        <source>Your password has been changed, but the key files of these vaults could not be written: %1. Adding them on another computer still needs your previous password.</source>
        <translation>Se ha cambiado su contraseña, pero no se pudieron escribir los archivos de clave de estas cajas fuertes: %1. Para agregarlas en otro equipo seguirá necesitando su contraseña anterior.</translation>
    </message>
    <message>
        <source>Its files stay on the drive; Add Existing Vault brings it back.</source>
        <translation>Sus archivos permanecen en la unidad; con «Agregar caja fuerte existente» puede recuperarla.</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Acerca de</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. Try again, or quit and lose its latest changes?</source>
        <translation>No se pudo guardar la caja fuerte %1. ¿Desea reintentarlo, o salir y perder sus últimos cambios?</translation>
    </message>
    <message>
        <source>The list of vaults on this drive does not open these vaults, so they stay closed:
%1</source>
        <translation>La lista de cajas fuertes de esta unidad no abre estas cajas fuertes, por lo que permanecen cerradas:
%1</translation>
    </message>
    <message>
        <source>The lock file %1 is not a readable file (it may be a folder or a link, or its permissions forbid reading it). Remove it or repair its permissions, then start %2 again.</source>
        <translation>El archivo de bloqueo %1 no es un archivo legible (puede ser una carpeta o un enlace, o sus permisos impiden leerlo). Elimínelo o repare sus permisos y vuelva a iniciar %2.</translation>
    </message>
    <message>
        <source>%1 was started from this drive on the computer &quot;%2&quot; on %3 and has not ended there properly, or still runs there.

Take over? Only do so when %1 no longer runs on &quot;%2&quot;.</source>
        <translation>%1 se inició desde esta unidad en el equipo &quot;%2&quot; el %3 y no terminó allí correctamente, o aún se está ejecutando allí.

¿Tomar el control? Hágalo solo si %1 ya no se está ejecutando en &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Tomar el control</translation>
    </message>
    <message>
        <source>The key files of these vaults still could not be written: %1. Adding them on another computer still needs an earlier password until there is room on their drive.</source>
        <translation>Los archivos de clave de estas cajas fuertes aún no se han podido escribir: %1. Para añadirlas en otro equipo seguirá siendo necesaria una contraseña anterior hasta que haya espacio en su unidad.</translation>
    </message>
    <message>
        <source>[%1] cannot be pasted here: it was copied or cut in a vault with another key. Items not pasted: %2.</source>
        <translation>[%1] no se puede pegar aquí: se copió o cortó en una bóveda con otra clave. Elementos no pegados: %2.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1]. Files not extracted: %2.</source>
        <translation>La extracción se detuvo en [%1]. Archivos no extraídos: %2.</translation>
    </message>
    <message>
        <source>The files cannot be extracted to [%1]: they need %2, but its disk has only %3 free.</source>
        <translation>Los archivos no se pueden extraer en [%1]: necesitan %2, pero su disco solo tiene %3 libres.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1] because the disk is full. Files not extracted: %2.</source>
        <translation>La extracción se detuvo en [%1] porque el disco está lleno. Archivos no extraídos: %2.</translation>
    </message>
    <message>
        <source>The vault holds another item of the same name in the same folder, so [%1] was not extracted. Items not extracted: %2.</source>
        <translation>La caja fuerte contiene otro elemento con el mismo nombre en la misma carpeta, así que [%1] no se extrajo. Elementos no extraídos: %2.</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: cannot write %2: %3</source>
        <translation>No se puede abrir el archivo [%1]: no se puede escribir %2: %3</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: %2</source>
        <translation>No se puede abrir el archivo [%1]: %2</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Moviendo elementos...</translation>
    </message>
    <message>
        <source>The drive of the vault %1 was removed, so [%2] was not added. Files not added: %3.</source>
        <translation>Se ha retirado la unidad de la caja fuerte %1, por lo que [%2] no se ha añadido. Archivos no añadidos: %3.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so [%2] was not added. Files not added: %3.</source>
        <translation>No se ha podido guardar la caja fuerte %1, por lo que [%2] no se ha añadido. Archivos no añadidos: %3.</translation>
    </message>
    <message>
        <source>Hidden items in the chosen folders were not added: %1.</source>
        <translation>No se han añadido los elementos ocultos de las carpetas elegidas: %1.</translation>
    </message>
    <message>
        <source>Links to folders were not followed: %1.</source>
        <translation>No se han seguido los enlaces a carpetas: %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>No se puede crear la carpeta %1
Error: %2</translation>
    </message>
    <message>
        <source>The new name must not be empty.</source>
        <translation>El nuevo nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>The folder %1 lies inside the vault folder %2. Please choose a folder outside every vault.</source>
        <translation>La carpeta %1 está dentro de la carpeta de la caja fuerte %2. Elija una carpeta fuera de toda caja fuerte.</translation>
    </message>
    <message>
        <source>The folder %1 is the settings folder of %2. Please choose another folder.</source>
        <translation>La carpeta %1 es la carpeta de configuración de %2. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 holds the settings folder of %2. Please choose another folder.</source>
        <translation>La carpeta %1 contiene la carpeta de configuración de %2. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.</source>
        <translation>La carpeta %1 contiene la carpeta de la caja fuerte %2. Elija una carpeta que no contenga ninguna caja fuerte.</translation>
    </message>
    <message>
        <source>These folders beside your vaults have the names a restore gives its copies, but nothing proves that a restore left them, so they were kept:
%1
Look through them and remove them yourself when you no longer need them.</source>
        <translation>Estas carpetas junto a sus cajas fuertes tienen los nombres que una restauración da a sus copias, pero nada prueba que una restauración las dejara, así que se han conservado:
%1
Revíselas y elimínelas usted mismo cuando ya no las necesite.</translation>
    </message>
    <message>
        <source>These entries of the list of vaults were not opened, and nothing was written for them:
%1</source>
        <translation>Estas entradas de la lista de cajas fuertes no se abrieron y no se escribió nada para ellas:
%1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Métodos abreviados de teclado</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Subir una carpeta</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Switch between the panes</source>
        <translation>Cambiar entre los paneles</translation>
    </message>
    <message>
        <source>Context menu of the current item</source>
        <translation>Menú contextual del elemento actual</translation>
    </message>
    <message>
        <source>a special file (a pipe, a socket or a device)</source>
        <translation>un archivo especial (una tubería, un socket o un dispositivo)</translation>
    </message>
    <message>
        <source>a folder that cannot be read</source>
        <translation>una carpeta que no se puede leer</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>un nombre que no se puede guardar</translation>
    </message>
    <message>
        <source>changed while it was added</source>
        <translation>cambió mientras se añadía</translation>
    </message>
    <message>
        <source>%1 of the chosen items were not added. The details name each one and why.</source>
        <translation>%1 de los elementos elegidos no se añadieron. Los detalles indican cada uno y el motivo.</translation>
    </message>
    <message>
        <source>The file being added: %1</source>
        <translation>El archivo que se añade: %1</translation>
    </message>
    <message>
        <source>Items not added: %1.</source>
        <translation>Elementos no añadidos: %1.</translation>
    </message>
    <message>
        <source>Files opened from your vaults were still open in other programs at the lock. What they saved before is in the vault; what they save now is kept encrypted until you log in.</source>
        <translation>Había archivos abiertos de sus bóvedas en otros programas en el momento del bloqueo. Lo que guardaron antes está en la bóveda; lo que guarden ahora se conserva cifrado hasta que inicie sesión.</translation>
    </message>
    <message>
        <source>The lock stopped a synchronization before it ended; what it had copied is kept. Start it again to finish it.</source>
        <translation>El bloqueo detuvo una sincronización antes de que terminara; lo que ya había copiado se conserva. Iníciela de nuevo para terminarla.</translation>
    </message>
    <message>
        <source>These files were open in other programs at the lock:
%1</source>
        <translation>Estos archivos estaban abiertos en otros programas en el momento del bloqueo:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock is now in the vault:
%1</source>
        <translation>Lo que se guardó en ellos después del bloqueo ya está en la bóveda:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock could not be put into the vault; it is kept and tried again with the next save and at the next login:
%1</source>
        <translation>Lo que se guardó en ellos después del bloqueo no se pudo poner en la bóveda; se conserva y se vuelve a intentar con el próximo guardado y en el próximo inicio de sesión:
%1</translation>
    </message>
    <message>
        <source>Your password has been changed, but saves made while the window was locked could not be written again for it; they open with your previous password only.</source>
        <translation>Su contraseña se ha cambiado, pero lo guardado mientras la ventana estaba bloqueada no se pudo volver a escribir para ella; solo se abre con su contraseña anterior.</translation>
    </message>
    <message>
        <source>Another program changed the same files in this vault at the same time. This program&apos;s versions are kept:
%1</source>
        <translation>Otro programa cambió los mismos archivos de esta bóveda al mismo tiempo. Se conservan las versiones de este programa:
%1</translation>
    </message>
    <message>
        <source>The other program&apos;s versions are kept beside them:
%1</source>
        <translation>Las versiones del otro programa se conservan junto a ellas:
%1</translation>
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
        <translation>Barra de herramientas principal</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Agregar archivos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nueva caja fuerte</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nueva unidad flash</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Desconectar caja fuerte</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Soporte en línea...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Quitar carpeta</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Guardar archivos en</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Agregar caja fuerte existente</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Mover a la carpeta...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostrar versiones anteriores</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Ir al inicio</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Copia de seguridad de datos</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurar datos</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostrar en Finder</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Copia de seguridad de la caja fuerte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>El indicio no puede ser igual que la contraseña</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Use solo caracteres ingleses</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Unidad flash USB</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Moviendo elemento...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>No se puede mover</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Moviendo archivo...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Copiando archivo...</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nombre de clase no válido en el archivo.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Agregue una caja fuerte aquí</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Agregue un archivo o cree una carpeta aquí</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mis archivos protegidos</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nombre de elemento duplicado.</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Procesando elementos...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copiando elemento...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Ya existe un elemento con el mismo nombre en esta ubicación. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sí </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Error al mover</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Error al copiar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>MorVaneLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Código de respuesta incorrecto.</translation>
    </message>
</context>
<context>
    <name>MorvaneLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Inicio de sesión de usuario</translation>
    </message>
    <message>
        <source>Varnel Charger</source>
        <translation>Varnel Charger</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Introduzca su dirección de correo electrónico:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Introduzca su contraseña:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Para restablecer su contraseña, haga clic en el enlace siguiente</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Restablecer contraseña</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>Su contraseña y su correo electrónico no son correctos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>La contraseña o el correo electrónico están vacíos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>No se puede acceder al servicio de inicio de sesión en la nube. Compruebe su conexión a Internet.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>Se ha superado el número máximo de intentos. Espere 1 minuto para volver a intentarlo.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>La contraseña o el correo electrónico no son correctos. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>MorvaneRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message>
        <source>Welcome to Brelwick!</source>
        <translation>¡Bienvenido a Brelwick!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Con este producto podrá proteger con contraseña sus valiosos documentos, fotos y otros archivos. También puede hacer copias de seguridad de sus datos con la utilidad de copia de seguridad incluida.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bienvenido al asistente para nuevos dispositivos.

Este asistente le guiará en la configuración de una nueva unidad flash independiente.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Seleccione una unidad USB de la lista siguiente </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Id. de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pellmark is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Pellmark está descargando y copiando datos para que su unidad flash USB sea portátil. Este proceso puede tardar varios minutos</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Descargando archivos de instalación</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copiando datos en la unidad flash</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>¡Dispositivo configurado correctamente!

Ya puede cerrar este asistente y retirar el dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - Nueva unidad flash</translation>
    </message>
    <message>
        <source>This drive is already in use: it holds the settings of %1. Please choose another drive.</source>
        <translation>Esta unidad ya está en uso: contiene la configuración de %1. Elija otra unidad.</translation>
    </message>
    <message>
        <source>This drive already holds a list of vaults. Please choose another drive.</source>
        <translation>Esta unidad ya contiene una lista de cajas fuertes. Elija otra unidad.</translation>
    </message>
    <message>
        <source>This drive already holds a vault. Please choose another drive.</source>
        <translation>Esta unidad ya contiene una caja fuerte. Elija otra unidad.</translation>
    </message>
    <message>
        <source>This drive cannot be written to. Please choose another drive.</source>
        <translation>No se puede escribir en esta unidad. Elija otra unidad.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>%1 cannot be created on the drive.</source>
        <translation>No se puede crear %1 en la unidad.</translation>
    </message>
    <message>
        <source>The setup files could not be read.</source>
        <translation>No se pudieron leer los archivos de instalación.</translation>
    </message>
    <message>
        <source>Writing %1 failed. The drive may be full.</source>
        <translation>Error al escribir %1. Puede que la unidad esté llena.</translation>
    </message>
    <message>
        <source>The drive could not be prepared: %1</source>
        <translation>No se pudo preparar la unidad: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>No se puede crear la carpeta %1 en la unidad.</translation>
    </message>
    <message>
        <source>Unable to write vault structure.</source>
        <translation>No se puede escribir la estructura de la caja fuerte.</translation>
    </message>
    <message>
        <source>The list of vaults could not be written to the drive.</source>
        <translation>No se pudo escribir la lista de cajas fuertes en la unidad.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. El programa no puede continuar.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written to the drive.</source>
        <translation>No se pudo escribir el archivo de clave de la nueva caja fuerte en la unidad.</translation>
    </message>
    <message>
        <source>This drive already holds a folder %1 that is not the program&apos;s. Please choose another drive.</source>
        <translation>Esta unidad ya contiene una carpeta %1 que no es del programa. Elija otra unidad.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tiempos de espera</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tiempo de espera de la aplicación</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tiempo de espera en minutos:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = tiempo de espera desactivado</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Caducidad de la contraseña</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Caducidad en días:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmación de eliminación de archivos</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Método de cifrado preferido:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES de 128 bits</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES de 256 bits</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES de 512 bits</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES de 1024 bits</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Ubicaciones</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opciones de copia de seguridad</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Ubicación de las copias de seguridad</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Datos de programa</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mis documentos</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Retención de copias de seguridad</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Activar la retención automática de copias de seguridad</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Número de copias de seguridad que se conservan:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opciones de montaje</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Ubicación de montaje</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>Esta opción permite al usuario cambiar la contraseña de una caja fuerte concreta.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Activar la opción de contraseña independiente por caja fuerte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Debe reiniciar la aplicación para que estos cambios surtan efecto</translation>
    </message>
    <message>
        <source>The settings could not be saved. They apply until the application ends.</source>
        <translation>No se pudo guardar la configuración. Se aplicará hasta que se cierre la aplicación.</translation>
    </message>
</context>
<context>
    <name>ProblemReportSender</name>
    <message>
        <source>Sending Report. . .</source>
        <translation>Enviando informe. . .</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>¡Error al enviar el informe!
%2 (%1)</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>¡El informe se envió correctamente!</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Enviar informe</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Quit and lose the changes</source>
        <translation>Salir y perder los cambios</translation>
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
        <translation>La respuesta del servidor supera los %1 bytes</translation>
    </message>
    <message>
        <source>The transfer is too slow: it was ended after %1 seconds</source>
        <translation>La transferencia es demasiado lenta: se interrumpió al cabo de %1 segundos</translation>
    </message>
    <message>
        <source>The server did not complete its answer within %1 seconds</source>
        <translation>El servidor no completó su respuesta en %1 segundos</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source> - User Login</source>
        <translation> - Inicio de sesión de usuario</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bienvenido al asistente de restauración.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Este asistente le guiará en el proceso de restaurar los datos actuales a partir de una copia de seguridad anterior.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Elija la ubicación que desea restaurar del archivo de copia de seguridad y haga clic en «Siguiente» para continuar.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleccione la copia de seguridad que desea restaurar y haga clic en «Siguiente» para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Antigüedad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La clave de cifrado de la copia de seguridad seleccionada no está disponible. &lt;/p&gt;&lt;p&gt;La copia de seguridad contiene una copia de la clave, pero está protegida por una contraseña.&lt;/p&gt;&lt;p&gt;Introduzca la contraseña que estaba en uso cuando se hizo la copia de seguridad y haga clic en «Siguiente» para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Contraseña:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ha introducido una contraseña incorrecta. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vuelva atrás e inténtelo de nuevo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Al hacer clic en «Restaurar», todos los datos de la caja fuerte seleccionada se sustituirán por los datos de la copia de seguridad.&lt;/p&gt;&lt;p&gt;Haga clic en «Atrás» si necesita hacer algún cambio antes de continuar.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restaurando los datos de la copia de seguridad.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;No hay más archivos de copia de seguridad disponibles.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;¡Datos restaurados correctamente!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Ya puede cerrar este asistente y acceder a los datos restaurados.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Asistente de restauración</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Seleccione la caja fuerte que desea restaurar</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Otra caja fuerte no incluida en la lista</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; in %2 will be replaced.</source>
        <translation>Se reemplazará la caja fuerte «%1» de %2.</translation>
    </message>
    <message>
        <source>The backup will become a new vault in a folder that you choose.</source>
        <translation>La copia de seguridad se convertirá en una nueva caja fuerte en la carpeta que elija.</translation>
    </message>
    <message>
        <source>There is no vault that the backup could replace.</source>
        <translation>No hay ninguna caja fuerte que la copia de seguridad pueda reemplazar.</translation>
    </message>
    <message>
        <source>The vault to restore is no longer in the list.</source>
        <translation>La caja fuerte que se iba a restaurar ya no está en la lista.</translation>
    </message>
    <message>
        <source>The backup could not be restored.</source>
        <translation>No se pudo restaurar la copia de seguridad.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Elija la carpeta donde desea guardar la caja fuerte.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was changed.</source>
        <translation>No se pudo copiar la copia de seguridad completa. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The backup does not hold a vault that opens with its key. Nothing was changed.</source>
        <translation>La copia de seguridad no contiene ninguna caja fuerte que se abra con su clave. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The files of the vault folder could not be carried over. Nothing was changed.</source>
        <translation>No se pudieron trasladar los archivos de la carpeta de la caja fuerte. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced. Nothing was changed.</source>
        <translation>No se pudo reemplazar la carpeta de la caja fuerte. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened. Nothing was changed.</source>
        <translation>No se pudo abrir la caja fuerte restaurada. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. El programa no puede continuar.</translation>
    </message>
    <message>
        <source>The chosen folder does not exist.</source>
        <translation>La carpeta elegida no existe.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Hace %n día</numerusform>
            <numerusform>Hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup is damaged: %1 cannot be read. Nothing was changed.</source>
        <translation>La copia de seguridad está dañada: no se puede leer %1. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The restore could not be taken back completely. Your previous vault is kept in the folder %1.</source>
        <translation>No se pudo deshacer por completo la restauración. Su caja fuerte anterior se conserva en la carpeta %1.</translation>
    </message>
    <message>
        <source>The restore could not be prepared. Nothing was changed.</source>
        <translation>No se pudo preparar la restauración. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Your previous vault did not open again in the folder %1. The backup is still in %2.</source>
        <translation>Su caja fuerte anterior no se pudo volver a abrir en la carpeta %1. La copia de seguridad sigue en %2.</translation>
    </message>
    <message>
        <source>The restore left the folder %1.</source>
        <translation>La restauración dejó la carpeta %1.</translation>
    </message>
    <message>
        <source>&quot;Repair vault&quot; in the vault&apos;s properties or another restore can bring the vault back.</source>
        <translation>&quot;Reparar caja fuerte&quot; en las propiedades de la caja fuerte u otra restauración pueden recuperarla.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced.</source>
        <translation>No se pudo reemplazar la carpeta de la caja fuerte.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened.</source>
        <translation>No se pudo abrir la caja fuerte restaurada.</translation>
    </message>
    <message>
        <source>The restored vault could not be saved.</source>
        <translation>No se pudo guardar la caja fuerte restaurada.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Pellmark - New Version Available</source>
        <translation>Pellmark - Nueva versión disponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Pellmark - Updates configuration</source>
        <translation>Pellmark - Configuración de actualizaciones</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>¿Con qué frecuencia desea buscar actualizaciones?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una vez a la semana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una vez al mes</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Buscar actualizaciones ahora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nueva versión disponible</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Gracias por usar %1
Está usando %1 %2. En este momento no hay actualizaciones disponibles.
Vuelva a intentarlo más tarde.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Empezar a sincronizar los archivos ahora.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Hay %n archivo por sincronizar.</numerusform>
            <numerusform>Hay %n archivos por sincronizar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VaultIndexRepair</name>
    <message>
        <source>The vault folder %1 cannot be read; nothing was changed.</source>
        <translation>No se puede leer la carpeta de la caja fuerte %1; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read; nothing was changed.</source>
        <translation>No se pudo leer la carpeta %1; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>No content files were found in %1; nothing was changed.</source>
        <translation>No se encontraron archivos de contenido en %1; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The vault key does not match its files</source>
        <translation>La clave de la caja fuerte no coincide con sus archivos</translation>
    </message>
    <message>
        <source>The repaired index could not be saved; the vault&apos;s index files were left as they were.</source>
        <translation>No se pudo guardar el índice reparado; los archivos de índice de la caja fuerte no se han modificado.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>La reparación se completó correctamente.</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed.</source>
        <translation>Reparación cancelada; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The vault changed while it was being repaired; nothing was changed.</source>
        <translation>La caja fuerte cambió mientras se reparaba; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Iniciando la reparación del archivo de índice</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Items restored from folder indexes: %1
Items restored from content file headers: %2</source>
        <translation>Elementos recuperados de los índices de carpetas: %1
Elementos recuperados de las cabeceras de los archivos de contenido: %2</translation>
    </message>
</context>
<context>
    <name>ZELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Seleccione una carpeta de destino:</translation>
    </message>
</context>
<context>
    <name>ZELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>No se puede abrir el archivo %1 para lectura
Error: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>No se puede abrir el archivo %1 para escritura
Error: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>ZELFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>El archivo %1 no existe</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>El archivo [%1] no es válido y no se puede abrir ni descifrar. Está dañado, ha sido manipulado o pertenece a otra licencia.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Puede eliminar la referencia al archivo o comprobar que la unidad está conectada e intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>El archivo [%1] está bloqueado.
Cierre la aplicación que bloquea el archivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>El archivo cifrado no existe.</translation>
    </message>
</context>
<context>
    <name>ZELFileSystem</name>
    <message>
        <source>Invalid current item name.</source>
        <translation>El nombre del elemento actual no es válido.</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be read: the file is damaged or incomplete. It has been left unchanged.</source>
        <translation>No se pudo leer la lista de sus cajas fuertes: el archivo está dañado o incompleto. No se ha modificado.</translation>
    </message>
    <message>
        <source>%1: its folder holds the program&apos;s settings</source>
        <translation>%1: su carpeta contiene la configuración del programa</translation>
    </message>
    <message>
        <source>%1: the same vault as %2 (the same id)</source>
        <translation>%1: la misma caja fuerte que %2 (el mismo identificador)</translation>
    </message>
    <message>
        <source>%1: the same folder as %2</source>
        <translation>%1: la misma carpeta que %2</translation>
    </message>
</context>
<context>
    <name>ZELFileWatcher</name>
    <message>
        <source>%1 was changed in the vault while it was open here (by a synchronization or another program). Both versions are kept: your changes are saved beside it as %2, and further saves of the open file go there.</source>
        <translation>%1 se modificó en la caja fuerte mientras estaba abierto aquí (por una sincronización u otro programa). Se conservan ambas versiones: sus cambios se guardan a su lado como %2, y los siguientes guardados del archivo abierto irán allí.</translation>
    </message>
    <message>
        <source>The vault %1 is not available now: its drive or its folder is gone. The changes to %2 are kept in the working copy %3 and go into the vault with the next save once the vault is back.</source>
        <translation>La caja fuerte %1 no está disponible ahora: su unidad o su carpeta ya no está. Los cambios de %2 se conservan en la copia de trabajo %3 y pasarán a la caja fuerte con el próximo guardado, cuando la caja fuerte vuelva.</translation>
    </message>
    <message>
        <source>The vault file of the working copy %1 is no longer there; the changes could not be saved into the vault.</source>
        <translation>El archivo de la caja fuerte de la copia de trabajo %1 ya no existe; no se pudieron guardar los cambios en la caja fuerte.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation type="vanished">No se pudo guardar la caja fuerte %1.</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into their vaults. The unencrypted copies are kept here:
%1</source>
        <translation>No se pudieron guardar en sus cajas fuertes los cambios de estos archivos. Las copias sin cifrar se conservan aquí:
%1</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: the vault %2 could not be saved.</source>
        <translation type="vanished">No se pudieron guardar en la bóveda los cambios de %1: no se pudo guardar la bóveda %2.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: %2</source>
        <translation>No se pudieron guardar en la bóveda los cambios de %1: %2</translation>
    </message>
</context>
<context>
    <name>ZELItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Actualizando la información de la carpeta</translation>
    </message>
</context>
<context>
    <name>ZELProblemReport</name>
    <message>
        <source>A problem occured during the execution of this application.</source>
        <translation>Se ha producido un problema durante la ejecución de esta aplicación.</translation>
    </message>
    <message>
        <source>Please click Ok to report this problem or Cancel to quit.</source>
        <translation>Haga clic en Aceptar para notificar este problema o en Cancelar para salir.</translation>
    </message>
    <message>
        <source>If you have this same problem more often and can tell us</source>
        <translation>Si este mismo problema se repite y puede indicarnos</translation>
    </message>
    <message>
        <source>how to reproduce it, please contact %5</source>
        <translation>cómo reproducirlo, póngase en contacto con %5</translation>
    </message>
    <message>
        <source>Please download the latest beta from our download page and verify</source>
        <translation>Descargue la última versión beta desde nuestra página de descargas y compruebe</translation>
    </message>
    <message>
        <source>if the problem is still in the latest beta. The download link for</source>
        <translation>si el problema persiste en ella. El enlace de descarga de las</translation>
    </message>
    <message>
        <source>beta releases is at the bottom of the download page.</source>
        <translation>versiones beta está al final de la página de descargas.</translation>
    </message>
    <message>
        <source>Problem data:</source>
        <translation>Datos del problema:</translation>
    </message>
    <message>
        <source>Filename: %1 (%2)</source>
        <translation>Nombre de archivo: %1 (%2)</translation>
    </message>
    <message>
        <source>Function: %3 condition %4</source>
        <translation>Función: %3 condición %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Se ha producido un problema</translation>
    </message>
</context>
<context>
    <name>ZELProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Tiempo restante estimado: 0,00 minutos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tiempo restante estimado:</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <translation>
            <numerusform>segundo</numerusform>
            <numerusform>segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>hora</numerusform>
            <numerusform>horas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZELPromisedMimeData</name>
    <message>
        <source>The items cannot be handed to the other program: their decrypted copies need %1, but the private folder for them, %2, has only %3 free.</source>
        <translation>No se pueden entregar los elementos al otro programa: sus copias descifradas necesitan %1, pero la carpeta privada para ellas, %2, solo tiene %3 libres.</translation>
    </message>
</context>
<context>
    <name>ZELSync</name>
    <message>
        <source>Sync failed: the vault %1 is not available, its drive or its folder is gone</source>
        <translation>Error de sincronización: la caja fuerte %1 no está disponible, su unidad o su carpeta ya no está</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Error de sincronización: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Sync failed: the vault is not open</source>
        <translation>Error de sincronización: la caja fuerte no está abierta</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>No hay interlocutores de sincronización definidos.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Skipped %1: the folder holds the vault or lies inside it</source>
        <translation>Se omitió %1: la carpeta contiene la caja fuerte o está dentro de ella</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Error al leer el archivo de estado de sincronización</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Error de sincronización: el interlocutor no existe</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>Skipped %1: the path leads outside the synchronized folder</source>
        <translation>Se omitió %1: la ruta sale de la carpeta sincronizada</translation>
    </message>
    <message>
        <source>Skipped %1: a folder of that name is in the vault</source>
        <translation>Se omitió %1: en la caja fuerte hay una carpeta con ese nombre</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Error al escribir el archivo de estado de sincronización</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read (error %2).</source>
        <translation>No se puede leer la carpeta de la caja fuerte %1 (error %2).</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on a disk</source>
        <translation>Se omitió %1: el nombre no se puede usar en un disco</translation>
    </message>
    <message>
        <source>Not synchronized, the names differ only in letter case: %1</source>
        <translation>No sincronizado, los nombres solo se diferencian en mayúsculas y minúsculas: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on this disk</source>
        <translation>Se omitió %1: el nombre no se puede usar en este disco</translation>
    </message>
    <message>
        <source>Skipped %1: its modification time is not valid</source>
        <translation>Se omitió %1: su fecha de modificación no es válida</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be stored in a vault</source>
        <translation>Se omitió %1: el nombre no se puede guardar en una caja fuerte</translation>
    </message>
    <message>
        <source>Skipped %1: it changed on both sides and could not be renamed</source>
        <translation>Se omitió %1: cambió en ambos lados y no se pudo cambiar el nombre</translation>
    </message>
    <message>
        <source>Changed on both sides: the disk&apos;s version of %1 is kept as %2</source>
        <translation>Cambiado en ambos lados: la versión del disco de %1 se conserva como %2</translation>
    </message>
    <message>
        <source>Changed on both sides: the vault&apos;s version of %1 is kept as %2</source>
        <translation>Cambiado en ambos lados: la versión de la caja fuerte de %1 se conserva como %2</translation>
    </message>
    <message>
        <source>The last synchronization was not completed: nothing is deleted this time, missing files are copied again</source>
        <translation>La última sincronización no se completó: esta vez no se elimina nada y los archivos que faltan se vuelven a copiar</translation>
    </message>
    <message>
        <source>Skipped, larger than 4 GiB, which this disk cannot hold: %1</source>
        <translation>Se omitió, supera los 4 GiB, que este disco no admite: %1</translation>
    </message>
    <message>
        <source>Sync failed: the files copied to the disk could not be written</source>
        <translation>Error de sincronización: no se pudieron escribir los archivos copiados en el disco</translation>
    </message>
    <message>
        <source>Sync failed: the vault could not be saved</source>
        <translation>Error de sincronización: no se pudo guardar la caja fuerte</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Iniciando la sincronización en %1: %2 con %3</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Iniciando el análisis en %1: %2 con %3</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>Copiando %1 de la caja fuerte al disco: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>Copiando %1 del disco a la caja fuerte: %2</translation>
    </message>
    <message>
        <source>Skipped, links are not followed: %1</source>
        <translation>Se omitieron, los enlaces no se siguen: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the folder cannot be read</source>
        <translation>Se omitió %1: la carpeta no se puede leer</translation>
    </message>
    <message>
        <source>Skipped %1: it is not a regular file or folder</source>
        <translation>Se omitió %1: no es un archivo normal ni una carpeta</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied</source>
        <translation>Se omitió %1: cambió mientras se copiaba</translation>
    </message>
    <message>
        <source>Skipped %1: its content in the vault is damaged or missing</source>
        <translation>Se omitió %1: su contenido en la caja fuerte está dañado o falta</translation>
    </message>
    <message>
        <source>Skipped %1: it cannot be read (%2)</source>
        <translation>Se omitió %1: no se puede leer (%2)</translation>
    </message>
    <message>
        <source>Skipped %1: it or its folder was removed from the disk during the run</source>
        <translation>Se omitió %1: él o su carpeta se eliminó del disco durante la ejecución</translation>
    </message>
</context>
<context>
    <name>ZELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progreso de la sincronización:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronización</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Sincronizando la caja fuerte %1 de %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>No se ha sincronizado ningún elemento</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>La sincronización se completó correctamente.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>La reparación se completó correctamente.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors. See the log for details.</source>
        <translation>La sincronización terminó con errores. Consulte el registro para ver los detalles.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Verificación de eliminación de archivos</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>El archivo que se indica a continuación se eliminará de forma permanente. ¿Desea continuar?
Si continúa, no podrá recuperar este archivo.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>No eliminar</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Recordar mi elección y no volver a preguntar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>ZELUpdateCheck</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Buscando actualizaciones... espere</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nueva versión disponible</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configuración de actualizaciones</translation>
    </message>
</context>
<context>
    <name>ZELUpdateDownload</name>
    <message>
        <source>Downloading the update...              </source>
        <translation>Descargando la actualización...              </translation>
    </message>
    <message>
        <source>there is no private temporary folder</source>
        <translation>no hay ninguna carpeta temporal privada</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>no es un nombre de archivo válido</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Solo se aceptan direcciones https: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>No se puede guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>the signature is too large</source>
        <translation>la firma es demasiado grande</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Demasiadas redirecciones</translation>
    </message>
    <message>
        <source>Redirect to an address that is not https refused: %1</source>
        <translation>Se rechazó la redirección a una dirección que no es https: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 %2</source>
        <translation>Respuesta inesperada %1 %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Error al descargar la firma.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Error en el proceso de instalación.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>No se pudo actualizar la aplicación.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>La aplicación aplicará ahora la actualización y se reiniciará.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>El programa de actualización no pudo establecer los permisos.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>No se pudo iniciar el programa de actualización.</translation>
    </message>
    <message>
        <source>The update offers version %1, which is older than the running version %2. It is not installed.</source>
        <translation>La actualización ofrece la versión %1, que es anterior a la versión en ejecución %2. No se instala.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Error en la descarga</translation>
    </message>
</context>
<context>
    <name>ZelFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de archivos:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espacio de almacenamiento total:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Ruta completa:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ZelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Cuadro de diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Versión de la caja fuerte:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo de cifrado:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de archivos:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espacio de almacenamiento total:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Ruta física completa:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Establecer contraseña de la caja fuerte</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Reparar caja fuerte</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Interlocutores de sincronización:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Carpeta local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Carpeta de la caja fuerte</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The folder %1 cannot be synchronised with this vault: it holds the vault&apos;s own files or lies among them.</source>
        <translation>La carpeta %1 no se puede sincronizar con esta caja fuerte: contiene los archivos propios de la caja fuerte o está entre ellos.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Elija una carpeta con la que sincronizar:</translation>
    </message>
    <message>
        <source>The vault&apos;s key could not be confirmed on its index file. The vault password was not set.</source>
        <translation>No se pudo confirmar la clave de la caja fuerte en su archivo de índice. No se ha establecido la contraseña de la caja fuerte.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Introduzca una nueva contraseña para cifrar la clave:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Vuelva a intentarlo e introduzca una contraseña</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be read. The vault password was not set.</source>
        <translation>No se pudo leer el archivo de clave de la caja fuerte. No se ha establecido la contraseña de la caja fuerte.</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be written. The vault password was not set.</source>
        <translation>No se pudo escribir el archivo de clave de la caja fuerte. No se ha establecido la contraseña de la caja fuerte.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>¿Desea actualizar la caja fuerte a la versión más reciente?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded; it keeps its format.</source>
        <translation>No se pudo actualizar la caja fuerte; conserva su formato.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progreso de la reparación</translation>
    </message>
</context>
<context>
    <name>morvane_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrato de licencia para el usuario final</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Lea atentamente el siguiente contrato de licencia</translation>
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
&lt;p&gt;&lt;b&gt;CONTRATO DE LICENCIA PARA EL USUARIO FINAL DE BRELWICK (TEXTO PROVISIONAL)&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Este contrato provisional sustituye a las condiciones de licencia definitivas, que proporcionará el editor. Es un contrato entre usted y el editor de Brelwick (el «Software») relativo a la copia del Software que hay en esta unidad.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Uso.&lt;/b&gt; Puede usar el Software en cualquier equipo al que conecte la unidad que lo contiene, para guardar sus propios archivos en cajas fuertes cifradas.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Sus datos.&lt;/b&gt; El Software cifra sus archivos con su contraseña. Nadie, ni siquiera el editor, puede recuperar sus archivos sin ella. Guarde su contraseña en un lugar seguro y haga copias de seguridad de sus cajas fuertes.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Restricciones.&lt;/b&gt; No puede vender, alquilar ni sublicenciar el Software, ni eliminar sus avisos.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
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
&lt;p&gt;&lt;b&gt;4. Actualizaciones y uso de la red.&lt;/b&gt; El Software puede buscar actualizaciones y solo puede enviar un informe de problemas si usted lo acepta. Sus contraseñas y claves nunca se envían.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Sin garantía.&lt;/b&gt; El Software se proporciona «tal cual», sin garantía de ningún tipo, en la medida en que lo permita la ley.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Limitación de responsabilidad.&lt;/b&gt; En la medida en que lo permita la ley, el editor no se hace responsable de ninguna pérdida de datos ni de otros daños derivados del uso del Software.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;7. Privacidad.&lt;/b&gt; El modo en que el editor trata la información personal se describe en su Declaración de privacidad.&lt;/p&gt;
&lt;p&gt;Al marcar la casilla siguiente, confirma que ha leído y acepta este contrato.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>He leído y acepto el contrato de licencia y la </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Declaración de privacidad</translation>
    </message>
</context>
<context>
    <name>morvane_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protección de datos</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 formas de proteger sus archivos</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Arrastre y suelte archivos en la pantalla principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copie y pegue archivos en la pantalla principal</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Haga clic en el botón «Agregar archivos» para buscar y agregar archivos</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Use «Copia de seguridad de datos» para proteger sus datos contra pérdidas</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
</TS>
