<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>privacy statement</source>
        <translation>declaração de privacidade</translation>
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
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Introduza a sua palavra-passe atual:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Introduza a sua nova palavra-passe:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Introduza novamente a sua nova palavra-passe:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Dica da palavra-passe: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Pode escrever aqui uma dica que o ajude a lembrar-se da sua palavra-passe.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Escolha uma palavra ou expressão suficientemente clara para o fazer lembrar, mas suficientemente vaga&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;para que ninguém consiga adivinhar a sua palavra-passe.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Por exemplo: se a sua palavra-passe for &amp;quot;SilverHarbour&amp;quot;, a dica poderia ser &amp;quot;barcos&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Força da palavra-passe:</translation>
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
        <translation>Utilize mais de 6 carateres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilize maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilize números e letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilize carateres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>Tem a certeza de que pretende eliminar o ficheiro?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Não voltar a fazer esta pergunta.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?</source>
        <translation>Tem a certeza de que pretende eliminar a pasta?</translation>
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
        <translation>Criar palavra-passe</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Crie a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme a sua palavra-passe:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Dica da palavra-passe: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Pode escrever aqui uma dica que o ajude a lembrar-se da sua palavra-passe.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Escolha uma palavra ou expressão suficientemente clara para o fazer lembrar, mas suficientemente vaga&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;para que ninguém consiga adivinhar a sua palavra-passe.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Por exemplo: se a sua palavra-passe for &amp;quot;SilverHarbour&amp;quot;, a dica poderia ser &amp;quot;barcos&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Força da palavra-passe:</translation>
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
        <translation>Utilize mais de 6 carateres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilize maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilize números e letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilize carateres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>Não há espaço livre no dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disco excedida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de ficheiros só de leitura</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de ficheiro demasiado longo</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Ficheiro ou pasta inexistente</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>O ficheiro já existe</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Não é possível mover para outro dispositivo</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Não é uma pasta</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados ficheiros abertos</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>A ligação ao servidor remoto excedeu o tempo limite</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Só são aceites endereços https: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>A sua palavra-passe do %1 atingiu a data de expiração. Recomenda-se que altere a palavra-passe com frequência para garantir o mais elevado nível de segurança. Pretende alterá-la agora?</translation>
    </message>
    <message>
        <source>This app is running on a Ravelin device and is in read-only mode.</source>
        <translation>Esta aplicação está a ser executada num dispositivo Ravelin e está no modo só de leitura.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Não é possível adicionar ficheiros aqui.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Selecionar ficheiros a encriptar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Encriptar</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>O nome de ficheiro %1 contém carateres que não são permitidos em todas as plataformas.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 já contém um ficheiro com o nome &quot;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&quot;. Pretende substituir o ficheiro existente?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Não é possível encriptar o ficheiro selecionado. Tal pode dever-se a uma restrição do sistema de ficheiros da unidade flash USB ou a unidade está cheia.</translation>
    </message>
    <message>
        <source>This app is running on an Varnel Charger and is in read-only mode.</source>
        <translation>Esta aplicação está a ser executada num Varnel Charger e está no modo só de leitura.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>A copiar ficheiro...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>A copiar item...</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Já existe um ficheiro com o mesmo nome nesta localização. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>Não foi possível guardar o cofre %1.</translation>
    </message>
    <message>
        <source>Waiting for another program that is saving the vault %1 ...</source>
        <translation>A aguardar outro programa que está a guardar o cofre %1 ...</translation>
    </message>
    <message>
        <source>Waiting for the vault %1 to finish saving ...</source>
        <translation>A aguardar o fim da gravação do cofre %1 ...</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Introduza um nome para a nova pasta:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Não foi possível criar a pasta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Não pode criar uma pasta aqui.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>A pasta %1 contém carateres que não são permitidos em todas as plataformas.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Já existe uma pasta com o nome especificado. Especifique outro nome de pasta e tente novamente.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Introduza um novo nome:                                        </translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>A extensão do nome de ficheiro vai ser alterada. Pretende mesmo mudar o nome?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Já existe um item com o nome especificado. Tente novamente.</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>Não foi possível remover alguns ficheiros do cofre %1 de %2.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Optou por eliminar o cofre [%1]. Todos os ficheiros deste cofre também serão eliminados. Pretende continuar?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Tem a certeza de que pretende eliminar os itens selecionados?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Tem a certeza de que pretende remover a pasta selecionada?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>O item selecionado não é uma pasta.</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmar eliminação</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Escolha uma pasta para onde extrair os ficheiros:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>O nome de ficheiro %1 contém carateres que não são permitidos em todas as plataformas e não pode ser copiado.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>O %1 não consegue extrair alguns dos itens selecionados.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>O %1 não consegue criar uma pasta no seu caminho.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>A pasta já contém um ficheiro &quot;%1&quot;. Pretende substituir o ficheiro existente?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>A desencriptar...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Eliminar referência ao ficheiro</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Os ficheiros selecionados foram extraídos para: [%1]</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>a pasta do cofre não existe</translation>
    </message>
    <message>
        <source>the backup folder could not be written</source>
        <translation>não foi possível escrever na pasta da cópia de segurança</translation>
    </message>
    <message>
        <source>a file could not be copied (the backup disk may be full)</source>
        <translation>não foi possível copiar um ficheiro (o disco da cópia de segurança pode estar cheio)</translation>
    </message>
    <message>
        <source>no random data was available for the backup header</source>
        <translation>não havia dados aleatórios disponíveis para o cabeçalho da cópia de segurança</translation>
    </message>
    <message>
        <source>the backup folder exists already</source>
        <translation>a pasta da cópia de segurança já existe</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Não há nada para copiar, pois o seu cofre não contém dados.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>O cofre %1 não existe.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it was not backed up.</source>
        <translation>Não foi possível guardar o cofre %1, pelo que não foi feita a cópia de segurança.</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed: %2.</source>
        <translation>A cópia de segurança do cofre %1 falhou: %2.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>A fazer cópia de segurança...</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>o cofre foi alterado durante a cópia</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Cópia de segurança concluída com êxito.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Não existe nenhum ficheiro de cópia de segurança na localização das cópias de segurança</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved.</source>
        <translation>Não foi possível guardar a lista de cofres.</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>A obter a lista de ficheiros a sincronizar...</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opções</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Propriedades da pasta</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Propriedades do cofre</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>A aplicação não consegue mudar o nome do ficheiro</translation>
    </message>
    <message>
        <source>A file or folder cannot be copied or moved onto itself or into itself.</source>
        <translation>Um ficheiro ou uma pasta não pode ser copiado ou movido para si próprio nem para dentro de si próprio.</translation>
    </message>
    <message>
        <source>This vault is unlocked with the cloud account, which is not available in this version.</source>
        <translation>Este cofre é desbloqueado com a conta na nuvem, que não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Esta não é a palavra-passe correta deste cofre. Pretende tentar novamente?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sim </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Não </translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Não foi possível carregar este cofre. Pode estar noutro computador ou o ficheiro original do cofre foi removido manualmente.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Carregar cofre</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>A localização do cofre está acessível, mas não foi possível carregar o cofre. Pretende tentar reparar o cofre?</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: its name or the name of a folder or vault above it cannot be used on this computer.</source>
        <translation>Não é possível abrir o ficheiro [%1]: o seu nome ou o nome de uma pasta ou cofre acima dele não pode ser utilizado neste computador.</translation>
    </message>
    <message>
        <source>The folder for the working copy of [%1] cannot be created.</source>
        <translation>Não é possível criar a pasta para a cópia de trabalho de [%1].</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Este ficheiro já está aberto ou em utilização.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Feche a aplicação que está a bloquear o ficheiro e tente novamente.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>O ficheiro [%1] é inválido e não pode ser aberto nem desencriptado. Está danificado, foi adulterado ou pertence a outra licença.</translation>
    </message>
    <message>
        <source>Do you want to delete it from your vault?</source>
        <translation>Pretende eliminá-lo do seu cofre?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened.</source>
        <translation>Não foi possível abrir o documento [%1].</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Não existe nenhuma aplicação predefinida para abrir o documento [%1]</translation>
    </message>
    <message>
        <source>Choose application...</source>
        <translation>Escolher aplicação...</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>Ficheiros de aplicação (*.desktop)</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Alterar palavra-passe</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>A palavra-passe atual introduzida é inválida. Tente novamente.</translation>
    </message>
    <message>
        <source>The password of the vault %1 could not be changed: its key file could not be written. Its current password is still in force.</source>
        <translation>Não foi possível alterar a palavra-passe do cofre %1: não foi possível escrever o seu ficheiro de chave. A sua palavra-passe atual continua em vigor.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Selecione uma localização para o novo cofre:</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault. A vault name must not be empty or contain the character &quot;|&quot;.</source>
        <translation>O nome &quot;%1&quot; não pode ser utilizado para um cofre. O nome de um cofre não pode estar vazio nem conter o caráter &quot;|&quot;.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Já existe um cofre com o nome especificado. Especifique outro nome de cofre e tente novamente.</translation>
    </message>
    <message>
        <source>The folder %1 already contains a vault. Please choose another folder.</source>
        <translation>A pasta %1 já contém um cofre. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. Este programa não pode continuar.</translation>
    </message>
    <message>
        <source>The new vault could not be written to %1, so it was not created.</source>
        <translation>Não foi possível escrever o novo cofre em %1, pelo que não foi criado.</translation>
    </message>
    <message>
        <source>The vault in %1 is damaged: its version file cannot be read.</source>
        <translation>O cofre em %1 está danificado: não é possível ler o seu ficheiro de versão.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Já existe um cofre com o nome especificado. Especifique outro nome de cofre e tente novamente.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.</source>
        <translation> - Já existe um cofre com o mesmo nome.</translation>
    </message>
    <message>
        <source> - This vault name cannot be used on this computer.</source>
        <translation> - Este nome de cofre não pode ser utilizado neste computador.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>Introduza um novo nome</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault.</source>
        <translation>O nome &quot;%1&quot; não pode ser utilizado para um cofre.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduza a sua palavra-passe para desbloquear o cofre:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Tente novamente e introduza uma palavra-passe</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read, so the vault cannot be added.</source>
        <translation>Não é possível ler o ficheiro de chave deste cofre, pelo que o cofre não pode ser adicionado.</translation>
    </message>
    <message>
        <source>The vault in this folder is not encrypted, so it cannot be added.</source>
        <translation>O cofre nesta pasta não está encriptado, pelo que não pode ser adicionado.</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>A pasta selecionada não contém um cofre.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Escolha a pasta do(s) seu(s) cofre(s) existente(s):</translation>
    </message>
    <message>
        <source>The vault in %1 could not be loaded, so it was not added.</source>
        <translation>Não foi possível carregar o cofre em %1, pelo que não foi adicionado.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Não é possível adicionar este cofre. O erro é: %1</translation>
    </message>
    <message>
        <source>The version file of the vault in %1 cannot be read.</source>
        <translation>Não é possível ler o ficheiro de versão do cofre em %1.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Tem a certeza de que pretende remover o cofre selecionado?</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into the vault %1, so it stays in the list:
%2</source>
        <translation>Não foi possível guardar as alterações a estes ficheiros no cofre %1, pelo que este permanece na lista:
%2</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it stays in the list with its changes.</source>
        <translation>Não foi possível guardar o cofre %1, pelo que permanece na lista com as suas alterações.</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>O item selecionado não é um cofre.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Dica da palavra-passe</translation>
    </message>
    <message>
        <source>The application %1 could not be started.</source>
        <translation>Não foi possível iniciar a aplicação %1.</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Criar palavra-passe</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>O %1 não pode continuar, pois já existe um cofre na unidade flash. Remova-o e tente novamente.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Já existe um cofre na unidade flash. Pretende utilizar esse cofre?</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Não foi encontrado nenhum ficheiro de índice para este cofre. Execute a reparação!</translation>
    </message>
    <message>
        <source>Enter the password again:</source>
        <translation>Introduza novamente a palavra-passe:</translation>
    </message>
    <message>
        <source>The vault&apos;s key file cannot be read.</source>
        <translation>Não é possível ler o ficheiro de chave do cofre.</translation>
    </message>
    <message>
        <source>The passwords do not match. Do you want to try again?</source>
        <translation>As palavras-passe não coincidem. Pretende tentar novamente?</translation>
    </message>
    <message>
        <source>The vault on the flash drive is not encrypted, so it cannot be used.</source>
        <translation>O cofre na unidade flash não está encriptado, pelo que não pode ser utilizado.</translation>
    </message>
    <message>
        <source>The folder on the flash drive is not a complete vault.</source>
        <translation>A pasta na unidade flash não é um cofre completo.</translation>
    </message>
    <message>
        <source>The vault on the flash drive is damaged and cannot be opened.</source>
        <translation>O cofre na unidade flash está danificado e não pode ser aberto.</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>A sua palavra-passe não está correta. Tente novamente.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Excedeu o número máximo (10) de tentativas de início de sessão. Tem de aguardar 1 minuto antes de tentar iniciar sessão novamente.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Falha ao ler o ficheiro dos sistemas de ficheiros (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>O cofre da sua unidade flash não foi encontrado. Pretende criar um novo?</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta do cofre %1.</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation type="vanished">%1 não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Não foi possível carregar este cofre. Pode estar noutro computador ou o ficheiro original do cofre foi removido manualmente. O erro é: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Aguarde até que a criação do índice de pesquisa termine...</translation>
    </message>
    <message>
        <source>%1 must be started from its USB flash drive.</source>
        <translation>O %1 tem de ser iniciado a partir da sua unidade flash USB.</translation>
    </message>
    <message>
        <source>%1 cannot create its private folder for opened files:
%2</source>
        <translation>O %1 não consegue criar a sua pasta privada para ficheiros abertos:
%2</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registo ativado. O ficheiro de registo será criado aqui:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>O %1 já está em execução.</translation>
    </message>
    <message>
        <source>A vault from a previous version was detected.
Please check the Brelwick website for upgrade instructions.</source>
        <translation>Foi detetado um cofre de uma versão anterior.
Consulte o site da Brelwick para obter instruções de atualização.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Contrato de licença do utilizador final</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Como utilizar</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, proteção do cofre: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% utilizado)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>livres no disco de</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>O %1 não pode continuar porque a unidade USB utilizada foi removida. Clique em OK para sair do %1</translation>
    </message>
    <message>
        <source>The drive of these opened files was removed, so changes to them can no longer be saved into their vault. Their unencrypted copies are kept here:
%1</source>
        <translation>A unidade destes ficheiros abertos foi removida, pelo que as alterações já não podem ser guardadas no respetivo cofre. As cópias não encriptadas são mantidas aqui:
%1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Cofre danificado!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Foram detetados danos no cofre. Pretende tentar reparar o cofre agora?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Reparar agora</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Reparar mais tarde</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Remover ficheiros órfãos</translation>
    </message>
    <message>
        <source>The vault %1 is no longer available, so the batch was stopped before its end.</source>
        <translation>O cofre %1 já não está disponível, pelo que o processamento foi interrompido antes do fim.</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>A encriptar...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>A aplicação não consegue adicionar mais ficheiros porque o disco do cofre está cheio.</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sim para todos</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so the moved files stay where they were.</source>
        <translation>Não foi possível guardar o cofre %1, pelo que os ficheiros movidos ficam onde estavam.</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Tente novamente</translation>
    </message>
    <message>
        <source>The changes to [%1] are not yet in the vault: they could not be saved into it. The file opens as you left it, and its changes go into the vault with its next save.</source>
        <translation>As alterações a [%1] ainda não estão no cofre: não foi possível guardá-las nele. O ficheiro abre tal como o deixou, e as suas alterações passam para o cofre quando for guardado da próxima vez.</translation>
    </message>
    <message>
        <source>The password could not be changed: %1 Your current password is still in force.</source>
        <translation>Não foi possível alterar a palavra-passe: %1 A sua palavra-passe atual continua em vigor.</translation>
    </message>
    <message>
        <source>the vault list could not be written.</source>
        <translation>não foi possível escrever a lista de cofres.</translation>
    </message>
    <message>
        <source>the password hint could not be stored.</source>
        <translation>não foi possível guardar a dica da palavra-passe.</translation>
    </message>
    <message>
        <source>the change could not be recorded on the drive.</source>
        <translation>não foi possível registar a alteração na unidade.</translation>
    </message>
    <message>
        <source>Your password has been changed, but the key files of these vaults could not be written: %1. Adding them on another computer still needs your previous password.</source>
        <translation>A sua palavra-passe foi alterada, mas não foi possível escrever os ficheiros de chave destes cofres: %1. Para os adicionar noutro computador, continua a ser necessária a sua palavra-passe anterior.</translation>
    </message>
    <message>
        <source>Its files stay on the drive; Add Existing Vault brings it back.</source>
        <translation>Os seus ficheiros ficam na unidade; &quot;Adicionar cofre existente&quot; permite recuperá-lo.</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Acerca de</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. Try again, or quit and lose its latest changes?</source>
        <translation>Não foi possível guardar o cofre %1. Tentar novamente, ou sair e perder as últimas alterações?</translation>
    </message>
    <message>
        <source>The list of vaults on this drive does not open these vaults, so they stay closed:
%1</source>
        <translation>A lista de cofres desta unidade não abre estes cofres, pelo que continuam fechados:
%1</translation>
    </message>
    <message>
        <source>The lock file %1 is not a readable file (it may be a folder or a link, or its permissions forbid reading it). Remove it or repair its permissions, then start %2 again.</source>
        <translation>O ficheiro de bloqueio %1 não é um ficheiro legível (pode ser uma pasta ou uma ligação, ou as suas permissões impedem a leitura). Remova-o ou repare as suas permissões e inicie o %2 novamente.</translation>
    </message>
    <message>
        <source>%1 was started from this drive on the computer &quot;%2&quot; on %3 and has not ended there properly, or still runs there.

Take over? Only do so when %1 no longer runs on &quot;%2&quot;.</source>
        <translation>O %1 foi iniciado a partir desta unidade no computador &quot;%2&quot; em %3 e não terminou corretamente, ou ainda está em execução.

Assumir o controlo? Faça-o apenas quando o %1 já não estiver em execução em &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Assumir o controlo</translation>
    </message>
    <message>
        <source>The key files of these vaults still could not be written: %1. Adding them on another computer still needs an earlier password until there is room on their drive.</source>
        <translation>Os ficheiros de chave destes cofres ainda não puderam ser escritos: %1. Para os adicionar noutro computador continua a ser necessária uma palavra-passe anterior até haver espaço na respetiva unidade.</translation>
    </message>
    <message>
        <source>[%1] cannot be pasted here: it was copied or cut in a vault with another key. Items not pasted: %2.</source>
        <translation>[%1] não pode ser colado aqui: foi copiado ou cortado num cofre com outra chave. Itens não colados: %2.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1]. Files not extracted: %2.</source>
        <translation>A extração parou em [%1]. Ficheiros não extraídos: %2.</translation>
    </message>
    <message>
        <source>The files cannot be extracted to [%1]: they need %2, but its disk has only %3 free.</source>
        <translation>Não é possível extrair os ficheiros para [%1]: precisam de %2, mas o disco só tem %3 livres.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1] because the disk is full. Files not extracted: %2.</source>
        <translation>A extração parou em [%1] porque o disco está cheio. Ficheiros não extraídos: %2.</translation>
    </message>
    <message>
        <source>The vault holds another item of the same name in the same folder, so [%1] was not extracted. Items not extracted: %2.</source>
        <translation>O cofre contém outro item com o mesmo nome na mesma pasta, por isso [%1] não foi extraído. Itens não extraídos: %2.</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: cannot write %2: %3</source>
        <translation>Não é possível abrir o ficheiro [%1]: não é possível escrever %2: %3</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: %2</source>
        <translation>Não é possível abrir o ficheiro [%1]: %2</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>A mover itens...</translation>
    </message>
    <message>
        <source>The drive of the vault %1 was removed, so [%2] was not added. Files not added: %3.</source>
        <translation>A unidade do cofre %1 foi removida, pelo que [%2] não foi adicionado. Ficheiros não adicionados: %3.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so [%2] was not added. Files not added: %3.</source>
        <translation>Não foi possível guardar o cofre %1, pelo que [%2] não foi adicionado. Ficheiros não adicionados: %3.</translation>
    </message>
    <message>
        <source>Hidden items in the chosen folders were not added: %1.</source>
        <translation>Os itens ocultos nas pastas escolhidas não foram adicionados: %1.</translation>
    </message>
    <message>
        <source>Links to folders were not followed: %1.</source>
        <translation>As ligações para pastas não foram seguidas: %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>Não é possível criar a pasta %1
Erro: %2</translation>
    </message>
    <message>
        <source>The new name must not be empty.</source>
        <translation>O novo nome não pode estar vazio.</translation>
    </message>
    <message>
        <source>The folder %1 lies inside the vault folder %2. Please choose a folder outside every vault.</source>
        <translation>A pasta %1 está dentro da pasta do cofre %2. Escolha uma pasta fora de qualquer cofre.</translation>
    </message>
    <message>
        <source>The folder %1 is the settings folder of %2. Please choose another folder.</source>
        <translation>A pasta %1 é a pasta de definições de %2. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The folder %1 holds the settings folder of %2. Please choose another folder.</source>
        <translation>A pasta %1 contém a pasta de definições de %2. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.</source>
        <translation>A pasta %1 contém a pasta do cofre %2. Escolha uma pasta que não contenha nenhum cofre.</translation>
    </message>
    <message>
        <source>These folders beside your vaults have the names a restore gives its copies, but nothing proves that a restore left them, so they were kept:
%1
Look through them and remove them yourself when you no longer need them.</source>
        <translation>Estas pastas junto aos seus cofres têm os nomes que um restauro dá às suas cópias, mas nada prova que um restauro as tenha deixado, por isso foram mantidas:
%1
Verifique-as e remova-as você mesmo quando já não precisar delas.</translation>
    </message>
    <message>
        <source>These entries of the list of vaults were not opened, and nothing was written for them:
%1</source>
        <translation>Estas entradas da lista de cofres não foram abertas e nada foi escrito para elas:
%1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Subir uma pasta</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Switch between the panes</source>
        <translation>Alternar entre os painéis</translation>
    </message>
    <message>
        <source>Context menu of the current item</source>
        <translation>Menu de contexto do item atual</translation>
    </message>
    <message>
        <source>a special file (a pipe, a socket or a device)</source>
        <translation>um ficheiro especial (um pipe, um socket ou um dispositivo)</translation>
    </message>
    <message>
        <source>a folder that cannot be read</source>
        <translation>uma pasta que não pode ser lida</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>um nome que não pode ser guardado</translation>
    </message>
    <message>
        <source>changed while it was added</source>
        <translation>alterado enquanto era adicionado</translation>
    </message>
    <message>
        <source>%1 of the chosen items were not added. The details name each one and why.</source>
        <translation>%1 dos itens escolhidos não foram adicionados. Os detalhes indicam cada um e o motivo.</translation>
    </message>
    <message>
        <source>The file being added: %1</source>
        <translation>O ficheiro a adicionar: %1</translation>
    </message>
    <message>
        <source>Items not added: %1.</source>
        <translation>Itens não adicionados: %1.</translation>
    </message>
    <message>
        <source>Files opened from your vaults were still open in other programs at the lock. What they saved before is in the vault; what they save now is kept encrypted until you log in.</source>
        <translation>Havia ficheiros abertos a partir dos seus cofres noutros programas no momento do bloqueio. O que guardaram antes está no cofre; o que guardarem agora fica cifrado até iniciar sessão.</translation>
    </message>
    <message>
        <source>The lock stopped a synchronization before it ended; what it had copied is kept. Start it again to finish it.</source>
        <translation>O bloqueio parou uma sincronização antes de terminar; o que já tinha sido copiado é mantido. Inicie-a novamente para a concluir.</translation>
    </message>
    <message>
        <source>These files were open in other programs at the lock:
%1</source>
        <translation>Estes ficheiros estavam abertos noutros programas no momento do bloqueio:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock is now in the vault:
%1</source>
        <translation>O que foi guardado neles depois do bloqueio está agora no cofre:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock could not be put into the vault; it is kept and tried again with the next save and at the next login:
%1</source>
        <translation>O que foi guardado neles depois do bloqueio não pôde ser colocado no cofre; é mantido e volta a ser tentado no próximo guardar e no próximo início de sessão:
%1</translation>
    </message>
    <message>
        <source>Your password has been changed, but saves made while the window was locked could not be written again for it; they open with your previous password only.</source>
        <translation>A sua palavra-passe foi alterada, mas o que foi guardado enquanto a janela estava bloqueada não pôde ser reescrito para ela; só abre com a sua palavra-passe anterior.</translation>
    </message>
    <message>
        <source>Another program changed the same files in this vault at the same time. This program&apos;s versions are kept:
%1</source>
        <translation>Outro programa alterou os mesmos ficheiros deste cofre ao mesmo tempo. As versões deste programa são mantidas:
%1</translation>
    </message>
    <message>
        <source>The other program&apos;s versions are kept beside them:
%1</source>
        <translation>As versões do outro programa são mantidas ao lado:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Introduza a sua palavra-passe</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Selecionar idioma]</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Esqueceu-se da palavra-passe?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>O meu cofre</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>O meu computador</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra de ferramentas principal</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Adicionar ficheiro(s)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Novo cofre</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nova unidade flash</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Desligar cofre</translation>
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
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Suporte online...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Remover pasta</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Guardar ficheiro(s) em</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Adicionar cofre existente</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Procurar atualizações</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Mover para pasta...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostrar versões anteriores</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Ir para o início</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Cópia de segurança dos dados</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Restaurar dados</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opções...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostrar no Finder</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Cópia de segurança do cofre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>As palavras-passe não coincidem</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>A dica não pode ser igual à palavra-passe</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Utilize apenas carateres ingleses</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>Unidade flash USB</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>A mover item...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>Não é possível mover</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>A mover ficheiro...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>A copiar ficheiro...</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nome de classe inválido no arquivo.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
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
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Adicione um cofre aqui</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Adicione um ficheiro ou crie uma pasta aqui</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Os meus ficheiros protegidos</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nome de item duplicado.</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>A processar itens...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>A copiar item...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Já existe um item com o mesmo nome nesta localização. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sim </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sim para todos</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Não </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Falha ao mover</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Falha ao copiar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>MorVaneLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Código de resposta errado.</translation>
    </message>
</context>
<context>
    <name>MorvaneLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Início de sessão do utilizador</translation>
    </message>
    <message>
        <source>Varnel Charger</source>
        <translation>Varnel Charger</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>Introduza o seu endereço de e-mail:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Introduza a sua palavra-passe:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Para repor a palavra-passe, clique na ligação abaixo</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Repor palavra-passe</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>A palavra-passe e o e-mail não estão corretos. Tente novamente.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>A palavra-passe ou o e-mail estão vazios. Tente novamente.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>O serviço de início de sessão na nuvem não está acessível. Verifique a sua ligação à Internet.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>Número máximo de tentativas excedido. Aguarde 1 minuto para tentar novamente.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>A palavra-passe ou o e-mail não estão corretos. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>MorvaneRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Bem-vindo</translation>
    </message>
    <message>
        <source>Welcome to Brelwick!</source>
        <translation>Bem-vindo ao Brelwick!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Com este produto, pode proteger com palavra-passe os seus valiosos documentos, fotografias e outros ficheiros! Também pode fazer cópias de segurança dos seus dados com o utilitário de cópia de segurança incluído.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bem-vindo ao assistente de novo dispositivo.

Este assistente irá guiá-lo na configuração de uma nova unidade flash autónoma.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selecione uma unidade USB da lista abaixo </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pellmark is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>O Pellmark está a transferir e a copiar dados para tornar a sua unidade flash USB portátil. Este processo pode demorar vários minutos</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>A transferir ficheiros de configuração</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>A copiar dados para a unidade flash</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Dispositivo configurado com êxito!

Já pode fechar este assistente e remover o dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - Nova unidade flash</translation>
    </message>
    <message>
        <source>This drive is already in use: it holds the settings of %1. Please choose another drive.</source>
        <translation>Esta unidade já está em utilização: contém as definições do %1. Escolha outra unidade.</translation>
    </message>
    <message>
        <source>This drive already holds a list of vaults. Please choose another drive.</source>
        <translation>Esta unidade já contém uma lista de cofres. Escolha outra unidade.</translation>
    </message>
    <message>
        <source>This drive already holds a vault. Please choose another drive.</source>
        <translation>Esta unidade já contém um cofre. Escolha outra unidade.</translation>
    </message>
    <message>
        <source>This drive cannot be written to. Please choose another drive.</source>
        <translation>Não é possível escrever nesta unidade. Escolha outra unidade.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>%1 cannot be created on the drive.</source>
        <translation>Não é possível criar %1 na unidade.</translation>
    </message>
    <message>
        <source>The setup files could not be read.</source>
        <translation>Não foi possível ler os ficheiros de configuração.</translation>
    </message>
    <message>
        <source>Writing %1 failed. The drive may be full.</source>
        <translation>A escrita de %1 falhou. A unidade pode estar cheia.</translation>
    </message>
    <message>
        <source>The drive could not be prepared: %1</source>
        <translation>Não foi possível preparar a unidade: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>Não é possível criar a pasta %1 na unidade.</translation>
    </message>
    <message>
        <source>Unable to write vault structure.</source>
        <translation>Não é possível escrever a estrutura do cofre.</translation>
    </message>
    <message>
        <source>The list of vaults could not be written to the drive.</source>
        <translation>Não foi possível escrever a lista de cofres na unidade.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. Este programa não pode continuar.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written to the drive.</source>
        <translation>Não foi possível escrever o ficheiro de chave do novo cofre na unidade.</translation>
    </message>
    <message>
        <source>This drive already holds a folder %1 that is not the program&apos;s. Please choose another drive.</source>
        <translation>Esta unidade já contém uma pasta %1 que não é do programa. Escolha outra unidade.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tempos limite</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tempo limite da aplicação</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tempo limite em minutos:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = tempo limite desativado</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Expiração da palavra-passe</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Expiração em dias:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmação de eliminação de ficheiros</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Encriptação</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Método de encriptação preferido:</translation>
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
        <translation>Localizações</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opções de cópia de segurança</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Localização das cópias de segurança</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Dados de aplicações</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Os meus documentos</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Retenção de cópias de segurança</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Ativar a retenção automática de cópias de segurança</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Número de cópias de segurança a manter:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opções de montagem</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Localização de montagem</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançadas</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>Esta opção permite ao utilizador alterar a palavra-passe de um cofre individual.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Ativar a opção de palavra-passe própria por cofre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Tem de reiniciar a aplicação para que estas alterações entrem em vigor</translation>
    </message>
    <message>
        <source>The settings could not be saved. They apply until the application ends.</source>
        <translation>Não foi possível guardar as definições. Aplicam-se até a aplicação terminar.</translation>
    </message>
</context>
<context>
    <name>ProblemReportSender</name>
    <message>
        <source>Sending Report. . .</source>
        <translation>A enviar relatório. . .</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>Erro ao enviar o relatório!
%2 (%1)</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>O relatório foi enviado com êxito!</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Enviar relatório</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Quit and lose the changes</source>
        <translation>Sair e perder as alterações</translation>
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
        <translation>A resposta do servidor excede %1 bytes</translation>
    </message>
    <message>
        <source>The transfer is too slow: it was ended after %1 seconds</source>
        <translation>A transferência é demasiado lenta: foi terminada ao fim de %1 segundos</translation>
    </message>
    <message>
        <source>The server did not complete its answer within %1 seconds</source>
        <translation>O servidor não concluiu a resposta no prazo de %1 segundos</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source> - User Login</source>
        <translation> - Início de sessão do utilizador</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bem-vindo ao assistente de restauro.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Este assistente irá guiá-lo no processo de restaurar os dados atuais a partir de uma cópia de segurança anterior.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Escolha a localização a restaurar a partir do ficheiro de cópia de segurança e clique em &quot;Seguinte&quot; para continuar.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecione a cópia de segurança a restaurar e clique em &quot;Seguinte&quot; para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Idade</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A chave de encriptação da cópia de segurança selecionada não está disponível. &lt;/p&gt;&lt;p&gt;A cópia de segurança contém uma cópia da chave, mas está protegida por uma palavra-passe.&lt;/p&gt;&lt;p&gt;Introduza a palavra-passe que estava em uso quando a cópia de segurança foi feita e clique em &quot;Seguinte&quot; para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Palavra-passe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Introduziu uma palavra-passe incorreta. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Volte atrás e tente novamente.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ao clicar em &quot;Restaurar&quot;, todos os dados do cofre selecionado serão substituídos pelos dados da cópia de segurança.&lt;/p&gt;&lt;p&gt;Clique em &quot;Anterior&quot; se for necessário fazer alterações antes de continuar.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A restaurar os dados da cópia de segurança.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Não existem outros ficheiros de cópia de segurança disponíveis.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dados restaurados com êxito!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Já pode fechar este assistente e aceder aos dados restaurados.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Assistente de restauro</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Selecione o cofre a restaurar</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Outro cofre não listado</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; in %2 will be replaced.</source>
        <translation>O cofre &quot;%1&quot; em %2 será substituído.</translation>
    </message>
    <message>
        <source>The backup will become a new vault in a folder that you choose.</source>
        <translation>A cópia de segurança tornar-se-á um novo cofre numa pasta à sua escolha.</translation>
    </message>
    <message>
        <source>There is no vault that the backup could replace.</source>
        <translation>Não existe nenhum cofre que a cópia de segurança possa substituir.</translation>
    </message>
    <message>
        <source>The vault to restore is no longer in the list.</source>
        <translation>O cofre a restaurar já não está na lista.</translation>
    </message>
    <message>
        <source>The backup could not be restored.</source>
        <translation>Não foi possível restaurar a cópia de segurança.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Escolha a pasta onde pretende guardar o cofre.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was changed.</source>
        <translation>Não foi possível copiar a cópia de segurança na íntegra. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The backup does not hold a vault that opens with its key. Nothing was changed.</source>
        <translation>A cópia de segurança não contém um cofre que abra com a sua chave. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The files of the vault folder could not be carried over. Nothing was changed.</source>
        <translation>Não foi possível transferir os ficheiros da pasta do cofre. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced. Nothing was changed.</source>
        <translation>Não foi possível substituir a pasta do cofre. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened. Nothing was changed.</source>
        <translation>Não foi possível abrir o cofre restaurado. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. Este programa não pode continuar.</translation>
    </message>
    <message>
        <source>The chosen folder does not exist.</source>
        <translation>A pasta escolhida não existe.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Há %n dia</numerusform>
            <numerusform>Há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup is damaged: %1 cannot be read. Nothing was changed.</source>
        <translation>A cópia de segurança está danificada: não é possível ler %1. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The restore could not be taken back completely. Your previous vault is kept in the folder %1.</source>
        <translation>Não foi possível anular completamente o restauro. O seu cofre anterior está guardado na pasta %1.</translation>
    </message>
    <message>
        <source>The restore could not be prepared. Nothing was changed.</source>
        <translation>Não foi possível preparar o restauro. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Your previous vault did not open again in the folder %1. The backup is still in %2.</source>
        <translation>O seu cofre anterior não voltou a abrir na pasta %1. A cópia de segurança continua em %2.</translation>
    </message>
    <message>
        <source>The restore left the folder %1.</source>
        <translation>O restauro deixou a pasta %1.</translation>
    </message>
    <message>
        <source>&quot;Repair vault&quot; in the vault&apos;s properties or another restore can bring the vault back.</source>
        <translation>&quot;Reparar cofre&quot; nas propriedades do cofre ou outro restauro podem recuperar o cofre.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced.</source>
        <translation>Não foi possível substituir a pasta do cofre.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened.</source>
        <translation>Não foi possível abrir o cofre restaurado.</translation>
    </message>
    <message>
        <source>The restored vault could not be saved.</source>
        <translation>Não foi possível guardar o cofre restaurado.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Pellmark - New Version Available</source>
        <translation>Pellmark - Nova versão disponível</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Pellmark - Updates configuration</source>
        <translation>Pellmark - Configuração de atualizações</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Com que frequência pretende procurar atualizações?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Uma vez por semana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>De duas em duas semanas</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Uma vez por mês</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Procurar atualizações agora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nova versão disponível</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Obrigado por utilizar o %1
Está a utilizar o %1 %2. De momento, não existem atualizações disponíveis.
Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Iniciar agora a sincronização dos ficheiros.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Há %n ficheiro para sincronizar.</numerusform>
            <numerusform>Há %n ficheiros para sincronizar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VaultIndexRepair</name>
    <message>
        <source>The vault folder %1 cannot be read; nothing was changed.</source>
        <translation>Não é possível ler a pasta do cofre %1; nada foi alterado.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read; nothing was changed.</source>
        <translation>Não foi possível ler a pasta %1; nada foi alterado.</translation>
    </message>
    <message>
        <source>No content files were found in %1; nothing was changed.</source>
        <translation>Não foram encontrados ficheiros de conteúdo em %1; nada foi alterado.</translation>
    </message>
    <message>
        <source>The vault key does not match its files</source>
        <translation>A chave do cofre não corresponde aos seus ficheiros</translation>
    </message>
    <message>
        <source>The repaired index could not be saved; the vault&apos;s index files were left as they were.</source>
        <translation>Não foi possível guardar o índice reparado; os ficheiros de índice do cofre ficaram como estavam.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Reparação concluída com êxito.</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed.</source>
        <translation>Reparação cancelada; nada foi alterado.</translation>
    </message>
    <message>
        <source>The vault changed while it was being repaired; nothing was changed.</source>
        <translation>O cofre foi alterado durante a reparação; nada foi alterado.</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>A iniciar a reparação do ficheiro de índice</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Items restored from folder indexes: %1
Items restored from content file headers: %2</source>
        <translation>Itens restaurados a partir dos índices de pastas: %1
Itens restaurados a partir dos cabeçalhos dos ficheiros de conteúdo: %2</translation>
    </message>
</context>
<context>
    <name>ZELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Selecione uma pasta de destino:</translation>
    </message>
</context>
<context>
    <name>ZELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Não é possível abrir o ficheiro %1 para leitura
Erro: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Não é possível abrir o ficheiro %1 para escrita
Erro: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um ficheiro normal.</translation>
    </message>
</context>
<context>
    <name>ZELFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>O ficheiro %1 não existe</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>O ficheiro [%1] é inválido e não pode ser aberto nem desencriptado. Está danificado, foi adulterado ou pertence a outra licença.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Pode eliminar a referência ao ficheiro ou verificar se a unidade está ligada e tentar novamente.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>O ficheiro [%1] está bloqueado.
Feche a aplicação que está a bloquear o ficheiro e tente novamente.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>O ficheiro encriptado não existe.</translation>
    </message>
</context>
<context>
    <name>ZELFileSystem</name>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nome do item atual inválido.</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>A palavra-passe não está correta.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be read: the file is damaged or incomplete. It has been left unchanged.</source>
        <translation>Não foi possível ler a lista dos seus cofres: o ficheiro está danificado ou incompleto. Não foi alterado.</translation>
    </message>
    <message>
        <source>%1: its folder holds the program&apos;s settings</source>
        <translation>%1: a sua pasta contém as definições do programa</translation>
    </message>
    <message>
        <source>%1: the same vault as %2 (the same id)</source>
        <translation>%1: o mesmo cofre que %2 (o mesmo identificador)</translation>
    </message>
    <message>
        <source>%1: the same folder as %2</source>
        <translation>%1: a mesma pasta que %2</translation>
    </message>
</context>
<context>
    <name>ZELFileWatcher</name>
    <message>
        <source>%1 was changed in the vault while it was open here (by a synchronization or another program). Both versions are kept: your changes are saved beside it as %2, and further saves of the open file go there.</source>
        <translation>%1 foi alterado no cofre enquanto estava aberto aqui (por uma sincronização ou outro programa). Ambas as versões são mantidas: as suas alterações ficam guardadas ao lado como %2, e os próximos guardar do ficheiro aberto vão para lá.</translation>
    </message>
    <message>
        <source>The vault %1 is not available now: its drive or its folder is gone. The changes to %2 are kept in the working copy %3 and go into the vault with the next save once the vault is back.</source>
        <translation>O cofre %1 não está disponível agora: a sua unidade ou a sua pasta desapareceu. As alterações a %2 ficam na cópia de trabalho %3 e vão para o cofre no próximo guardar, quando o cofre voltar.</translation>
    </message>
    <message>
        <source>The vault file of the working copy %1 is no longer there; the changes could not be saved into the vault.</source>
        <translation>O ficheiro do cofre da cópia de trabalho %1 já não existe; não foi possível guardar as alterações no cofre.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation type="vanished">Não foi possível guardar o cofre %1.</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into their vaults. The unencrypted copies are kept here:
%1</source>
        <translation>Não foi possível guardar as alterações a estes ficheiros nos respetivos cofres. As cópias não encriptadas são mantidas aqui:
%1</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: the vault %2 could not be saved.</source>
        <translation type="vanished">Não foi possível guardar no cofre as alterações a %1: não foi possível guardar o cofre %2.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: %2</source>
        <translation>Não foi possível guardar no cofre as alterações a %1: %2</translation>
    </message>
</context>
<context>
    <name>ZELItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>A atualizar as informações da pasta</translation>
    </message>
</context>
<context>
    <name>ZELProblemReport</name>
    <message>
        <source>A problem occured during the execution of this application.</source>
        <translation>Ocorreu um problema durante a execução desta aplicação.</translation>
    </message>
    <message>
        <source>Please click Ok to report this problem or Cancel to quit.</source>
        <translation>Clique em OK para comunicar este problema ou em Cancelar para sair.</translation>
    </message>
    <message>
        <source>If you have this same problem more often and can tell us</source>
        <translation>Se este problema se repetir com frequência e nos puder dizer</translation>
    </message>
    <message>
        <source>how to reproduce it, please contact %5</source>
        <translation>como o reproduzir, contacte %5</translation>
    </message>
    <message>
        <source>Please download the latest beta from our download page and verify</source>
        <translation>Transfira a versão beta mais recente da nossa página de transferências e verifique</translation>
    </message>
    <message>
        <source>if the problem is still in the latest beta. The download link for</source>
        <translation>se o problema se mantém. A ligação de transferência das</translation>
    </message>
    <message>
        <source>beta releases is at the bottom of the download page.</source>
        <translation>versões beta está no fundo da página de transferências.</translation>
    </message>
    <message>
        <source>Problem data:</source>
        <translation>Dados do problema:</translation>
    </message>
    <message>
        <source>Filename: %1 (%2)</source>
        <translation>Nome do ficheiro: %1 (%2)</translation>
    </message>
    <message>
        <source>Function: %3 condition %4</source>
        <translation>Função: %3 condição %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Ocorreu um problema</translation>
    </message>
</context>
<context>
    <name>ZELProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>A encriptar...</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Tempo restante estimado: 0,00 minutos</translation>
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
        <translation>Tempo restante estimado:</translation>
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
        <translation>Não é possível entregar os itens ao outro programa: as suas cópias desencriptadas precisam de %1, mas a pasta privada para elas, %2, só tem %3 livres.</translation>
    </message>
</context>
<context>
    <name>ZELSync</name>
    <message>
        <source>Sync failed: the vault %1 is not available, its drive or its folder is gone</source>
        <translation>A sincronização falhou: o cofre %1 não está disponível, a sua unidade ou a sua pasta desapareceu</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Falha na sincronização: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>A iniciar...</translation>
    </message>
    <message>
        <source>Sync failed: the vault is not open</source>
        <translation>Falha na sincronização: o cofre não está aberto</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Não foram definidos parceiros de sincronização.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Skipped %1: the folder holds the vault or lies inside it</source>
        <translation>%1 ignorado: a pasta contém o cofre ou está dentro dele</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Falha ao ler o ficheiro de estado da sincronização</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Falha na sincronização: o parceiro não existe</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Skipped %1: the path leads outside the synchronized folder</source>
        <translation>%1 ignorado: o caminho sai da pasta sincronizada</translation>
    </message>
    <message>
        <source>Skipped %1: a folder of that name is in the vault</source>
        <translation>%1 ignorado: existe uma pasta com esse nome no cofre</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Falha ao escrever o ficheiro de estado da sincronização</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read (error %2).</source>
        <translation>Não é possível ler a pasta do cofre %1 (erro %2).</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on a disk</source>
        <translation>%1 ignorado: o nome não pode ser utilizado num disco</translation>
    </message>
    <message>
        <source>Not synchronized, the names differ only in letter case: %1</source>
        <translation>Não sincronizado, os nomes diferem apenas em maiúsculas e minúsculas: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on this disk</source>
        <translation>%1 ignorado: o nome não pode ser utilizado neste disco</translation>
    </message>
    <message>
        <source>Skipped %1: its modification time is not valid</source>
        <translation>%1 ignorado: a data de modificação não é válida</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be stored in a vault</source>
        <translation>%1 ignorado: o nome não pode ser guardado num cofre</translation>
    </message>
    <message>
        <source>Skipped %1: it changed on both sides and could not be renamed</source>
        <translation>%1 ignorado: foi alterado em ambos os lados e não foi possível mudar-lhe o nome</translation>
    </message>
    <message>
        <source>Changed on both sides: the disk&apos;s version of %1 is kept as %2</source>
        <translation>Alterado em ambos os lados: a versão de %1 no disco é mantida como %2</translation>
    </message>
    <message>
        <source>Changed on both sides: the vault&apos;s version of %1 is kept as %2</source>
        <translation>Alterado em ambos os lados: a versão de %1 no cofre é mantida como %2</translation>
    </message>
    <message>
        <source>The last synchronization was not completed: nothing is deleted this time, missing files are copied again</source>
        <translation>A última sincronização não foi concluída: desta vez nada é eliminado e os ficheiros em falta são copiados novamente</translation>
    </message>
    <message>
        <source>Skipped, larger than 4 GiB, which this disk cannot hold: %1</source>
        <translation>Ignorado, maior do que 4 GiB, o que este disco não suporta: %1</translation>
    </message>
    <message>
        <source>Sync failed: the files copied to the disk could not be written</source>
        <translation>Falha na sincronização: não foi possível escrever os ficheiros copiados para o disco</translation>
    </message>
    <message>
        <source>Sync failed: the vault could not be saved</source>
        <translation>Falha na sincronização: não foi possível guardar o cofre</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>A iniciar a sincronização em %1: %2 com %3</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>A iniciar a análise em %1: %2 com %3</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>A copiar %1 do cofre para o disco: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>A copiar %1 do disco para o cofre: %2</translation>
    </message>
    <message>
        <source>Skipped, links are not followed: %1</source>
        <translation>Ignorados, as ligações não são seguidas: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the folder cannot be read</source>
        <translation>%1 ignorado: a pasta não pode ser lida</translation>
    </message>
    <message>
        <source>Skipped %1: it is not a regular file or folder</source>
        <translation>%1 ignorado: não é um ficheiro normal nem uma pasta</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied</source>
        <translation>%1 ignorado: foi alterado enquanto era copiado</translation>
    </message>
    <message>
        <source>Skipped %1: its content in the vault is damaged or missing</source>
        <translation>%1 ignorado: o seu conteúdo no cofre está danificado ou em falta</translation>
    </message>
    <message>
        <source>Skipped %1: it cannot be read (%2)</source>
        <translation>%1 ignorado: não pode ser lido (%2)</translation>
    </message>
    <message>
        <source>Skipped %1: it or its folder was removed from the disk during the run</source>
        <translation>%1 ignorado: ele ou a sua pasta foi removido do disco durante a execução</translation>
    </message>
</context>
<context>
    <name>ZELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progresso da sincronização:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronização</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>A sincronizar o cofre %1 de %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Nenhum item foi sincronizado</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Sincronização concluída com êxito.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Reparação concluída com êxito.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors. See the log for details.</source>
        <translation>A sincronização terminou com erros. Consulte o registo para obter detalhes.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Verificação de eliminação de ficheiros</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>O ficheiro indicado abaixo será eliminado permanentemente. Pretende continuar?
Se continuar, não poderá recuperar este ficheiro.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Não eliminar</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Memorizar a minha escolha e não voltar a perguntar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>ZELUpdateCheck</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>A procurar atualizações... aguarde</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nova versão disponível</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configuração de atualizações</translation>
    </message>
</context>
<context>
    <name>ZELUpdateDownload</name>
    <message>
        <source>Downloading the update...              </source>
        <translation>A transferir a atualização...              </translation>
    </message>
    <message>
        <source>there is no private temporary folder</source>
        <translation>não existe nenhuma pasta temporária privada</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>nome de ficheiro inválido</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Só são aceites endereços https: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Não é possível guardar o ficheiro %1: %2.</translation>
    </message>
    <message>
        <source>the signature is too large</source>
        <translation>a assinatura é demasiado grande</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Demasiados redirecionamentos</translation>
    </message>
    <message>
        <source>Redirect to an address that is not https refused: %1</source>
        <translation>Redirecionamento para um endereço que não é https recusado: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 %2</source>
        <translation>Resposta inesperada %1 %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Falha ao transferir a assinatura.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Falha no processo de instalação.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Não foi possível atualizar a aplicação.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>A aplicação vai agora aplicar a atualização e reiniciar.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>O programa de atualização não conseguiu definir as permissões.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Não foi possível iniciar o programa de atualização.</translation>
    </message>
    <message>
        <source>The update offers version %1, which is older than the running version %2. It is not installed.</source>
        <translation>A atualização oferece a versão %1, que é mais antiga do que a versão em execução %2. Não é instalada.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>A transferência falhou</translation>
    </message>
</context>
<context>
    <name>ZelFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome da pasta:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de ficheiros:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espaço de armazenamento total:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Caminho completo:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ZelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Versão do cofre:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar versão</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo de encriptação:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de ficheiros:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espaço de armazenamento total:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Caminho físico completo:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Definir palavra-passe do cofre</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Reparar cofre</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Parceiros de sincronização:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Pasta local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Pasta do cofre</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The folder %1 cannot be synchronised with this vault: it holds the vault&apos;s own files or lies among them.</source>
        <translation>Não é possível sincronizar a pasta %1 com este cofre: contém os próprios ficheiros do cofre ou está entre eles.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Escolha uma pasta com a qual sincronizar:</translation>
    </message>
    <message>
        <source>The vault&apos;s key could not be confirmed on its index file. The vault password was not set.</source>
        <translation>Não foi possível confirmar a chave do cofre no respetivo ficheiro de índice. A palavra-passe do cofre não foi definida.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Introduza uma nova palavra-passe para encriptar a chave:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Tente novamente e introduza uma palavra-passe</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be read. The vault password was not set.</source>
        <translation>Não foi possível ler o ficheiro de chave do cofre. A palavra-passe do cofre não foi definida.</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be written. The vault password was not set.</source>
        <translation>Não foi possível escrever o ficheiro de chave do cofre. A palavra-passe do cofre não foi definida.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Pretende atualizar o cofre para a versão mais recente?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded; it keeps its format.</source>
        <translation>Não foi possível atualizar o cofre; mantém o seu formato.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progresso da reparação</translation>
    </message>
</context>
<context>
    <name>morvane_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrato de licença do utilizador final</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Leia atentamente o seguinte contrato de licença</translation>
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
&lt;p&gt;&lt;b&gt;CONTRATO DE LICENÇA DO UTILIZADOR FINAL DO BRELWICK (TEXTO PROVISÓRIO)&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Este contrato provisório substitui os termos de licença definitivos, que o editor irá fornecer. É um contrato entre si e o editor do Brelwick (o &quot;Software&quot;) relativo à cópia do Software existente nesta unidade.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Utilização.&lt;/b&gt; Pode utilizar o Software em qualquer computador ao qual ligue a unidade que o contém, para guardar os seus próprios ficheiros em cofres encriptados.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Os seus dados.&lt;/b&gt; O Software encripta os seus ficheiros com a sua palavra-passe. Ninguém, nem mesmo o editor, consegue recuperar os seus ficheiros sem ela. Guarde a sua palavra-passe em segurança e faça cópias de segurança dos seus cofres.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Restrições.&lt;/b&gt; Não pode vender, alugar nem sublicenciar o Software, nem remover os seus avisos.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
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
&lt;p&gt;&lt;b&gt;4. Atualizações e utilização da rede.&lt;/b&gt; O Software pode procurar atualizações e só pode enviar um relatório de problemas se o autorizar. As suas palavras-passe e chaves nunca são enviadas.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Sem garantia.&lt;/b&gt; O Software é fornecido &quot;tal como está&quot;, sem garantia de qualquer tipo, na medida em que a lei o permita.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Limitação de responsabilidade.&lt;/b&gt; Na medida em que a lei o permita, o editor não é responsável por qualquer perda de dados ou outros danos resultantes da utilização do Software.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;7. Privacidade.&lt;/b&gt; A forma como o editor trata as informações pessoais está descrita na sua Declaração de Privacidade.&lt;/p&gt;
&lt;p&gt;Ao selecionar a caixa abaixo, confirma que leu e aceita este contrato.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>Li e aceito o contrato de licença e a </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Declaração de Privacidade</translation>
    </message>
</context>
<context>
    <name>morvane_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Proteção de dados</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 formas de proteger os seus ficheiros</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Arraste e largue ficheiros no ecrã principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copie e cole ficheiros no ecrã principal</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl+C / Ctrl+V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Clique no botão &quot;Adicionar ficheiros&quot; para procurar e adicionar ficheiros</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Utilize &quot;Cópia de segurança dos dados&quot; para proteger os seus dados contra perdas</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Não voltar a mostrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
</TS>
