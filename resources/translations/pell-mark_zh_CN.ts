<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>privacy statement</source>
        <translation>隐私声明</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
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
        <translation>更改密码</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>请输入当前密码：</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>请输入新密码：</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>请再次输入新密码：</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密码提示：（可选）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;您可以在此输入密码提示，帮助您记住密码。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;请选择一个词语或短语，既要足够清楚以便提醒您，&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;又要足够含糊，使别人无法猜出您的密码。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;（例如：如果您的密码是“SilverHarbour”，提示可以是“船”。）&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密码强度：</translation>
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
        <translation>使用 6 个以上字符</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>同时使用大写和小写字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>同时使用数字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字符 (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>确定要删除该文件吗？</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>不再询问此问题。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?</source>
        <translation>确定要删除该文件夹吗？</translation>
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
        <translation>创建密码</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>请创建密码：</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>请确认密码：</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密码提示：（可选）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;您可以在此输入密码提示，帮助您记住密码。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;请选择一个词语或短语，既要足够清楚以便提醒您，&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;又要足够含糊，使别人无法猜出您的密码。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;（例如：如果您的密码是“SilverHarbour”，提示可以是“船”。）&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密码强度：</translation>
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
        <translation>使用 6 个以上字符</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>同时使用大写和小写字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>同时使用数字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字符 (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>设备上没有剩余空间</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁盘配额</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限不够</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允许的操作</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>文件名过长</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>没有那个文件或文件夹</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>无法移动到其他设备</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是一个文件夹</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>连接远程服务器超时</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>仅接受 https 地址：%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>您的 %1 密码已到期。建议您经常更改密码，以确保最高级别的安全。是否立即更改？</translation>
    </message>
    <message>
        <source>This app is running on a Ravelin device and is in read-only mode.</source>
        <translation>此应用正在 Ravelin 设备上运行，处于只读模式。</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>无法在此处添加文件。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 选择要加密的文件</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>文件名 %1 包含并非所有平台都允许的字符。</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 中已存在名为“</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>”的文件。是否替换现有文件？</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>无法加密所选文件。这可能是由于 U 盘文件系统的限制，或驱动器已满。</translation>
    </message>
    <message>
        <source>This app is running on an Varnel Charger and is in read-only mode.</source>
        <translation>此应用正在 Varnel Charger 上运行，处于只读模式。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>正在复制文件...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在复制项目...</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有同名文件。是否替换？</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>无法保存保险库 %1。</translation>
    </message>
    <message>
        <source>Waiting for another program that is saving the vault %1 ...</source>
        <translation>正在等待另一个正在保存保险库 %1 的程序 ...</translation>
    </message>
    <message>
        <source>Waiting for the vault %1 to finish saving ...</source>
        <translation>正在等待保险库 %1 保存完成 ...</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>请输入新文件夹的名称:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>无法创建文件夹“%1”</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>无法在此处创建文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>文件夹名 %1 包含并非所有平台都允许的字符。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>已存在同名文件夹。请指定其他文件夹名称，然后重试。</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>请输入新名称:                                        </translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>文件扩展名将被更改。确定要重命名吗？</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>已存在同名项目。请重试。</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>无法从 %2 中删除保险库 %1 的部分文件。</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>您选择了删除名为 [%1] 的保险库。该保险库中的所有文件也将被删除。是否继续？</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>确定要删除所选项目吗？</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>确定要删除所选文件夹吗？</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>所选项目不是文件夹。</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 确认删除文件</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>请选择要将文件提取到的文件夹：</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>文件名 %1 包含并非所有平台都允许的字符，无法复制。</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 无法提取部分所选项目。</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 无法在您指定的路径上创建文件夹。</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>该文件夹中已有文件“%1”。是否替换现有文件？</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>正在解密...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>删除文件引用</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>所选文件已提取到：[%1]</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>保险库文件夹不存在</translation>
    </message>
    <message>
        <source>the backup folder could not be written</source>
        <translation>无法写入备份文件夹</translation>
    </message>
    <message>
        <source>a file could not be copied (the backup disk may be full)</source>
        <translation>无法复制某个文件（备份磁盘可能已满）</translation>
    </message>
    <message>
        <source>no random data was available for the backup header</source>
        <translation>没有可用于备份文件头的随机数据</translation>
    </message>
    <message>
        <source>the backup folder exists already</source>
        <translation>备份文件夹已存在</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>您的保险库中没有任何数据，无需备份。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>保险库 %1 不存在。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it was not backed up.</source>
        <translation>无法保存保险库 %1，因此未备份。</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed: %2.</source>
        <translation>保险库 %1 备份失败：%2。</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>正在备份...</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>复制期间保险库发生了更改</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>备份成功完成。</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>备份位置中没有任何备份文件</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved.</source>
        <translation>无法保存保险库列表。</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>正在获取要同步的文件列表...</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 选项</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - 文件夹属性</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 保险库属性</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>应用程序无法重命名文件</translation>
    </message>
    <message>
        <source>A file or folder cannot be copied or moved onto itself or into itself.</source>
        <translation>无法将文件或文件夹复制或移动到其自身上或其自身内。</translation>
    </message>
    <message>
        <source>This vault is unlocked with the cloud account, which is not available in this version.</source>
        <translation>此保险库需使用云帐户解锁，但此版本不提供该功能。</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>此保险库的密码不正确。是否重试？</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 是 </translation>
    </message>
    <message>
        <source> No </source>
        <translation> 否 </translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>无法加载此保险库，它可能位于另一台计算机上，或原始保险库文件已被手动删除。</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>加载保险库</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>可以访问保险库所在位置，但无法加载保险库。是否尝试修复保险库？</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: its name or the name of a folder or vault above it cannot be used on this computer.</source>
        <translation>无法打开文件 [%1]：其名称或其上级文件夹、保险库的名称无法在此计算机上使用。</translation>
    </message>
    <message>
        <source>The folder for the working copy of [%1] cannot be created.</source>
        <translation>无法创建 [%1] 工作副本所用的文件夹。</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>此文件已打开或正在使用中。</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>请关闭锁定该文件的应用程序，然后重试。</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>文件 [%1] 无效，无法打开或解密。该文件可能已损坏、被篡改，或属于其他许可证。</translation>
    </message>
    <message>
        <source>Do you want to delete it from your vault?</source>
        <translation>是否从保险库中删除它？</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened.</source>
        <translation>无法打开文档 [%1]。</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>未指定用于打开文档 [%1] 的默认应用程序</translation>
    </message>
    <message>
        <source>Choose application...</source>
        <translation>选择应用程序...</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>应用程序文件 (*.desktop)</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - 更改密码</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>输入的当前密码无效。请重试。</translation>
    </message>
    <message>
        <source>The password of the vault %1 could not be changed: its key file could not be written. Its current password is still in force.</source>
        <translation>无法更改保险库 %1 的密码：无法写入其密钥文件。其当前密码仍然有效。</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>请选择新保险库的位置：</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault. A vault name must not be empty or contain the character &quot;|&quot;.</source>
        <translation>名称“%1”不能用作保险库名称。保险库名称不能为空，也不能包含字符“|”。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>已存在同名保险库。请指定其他保险库名称，然后重试。</translation>
    </message>
    <message>
        <source>The folder %1 already contains a vault. Please choose another folder.</source>
        <translation>文件夹 %1 中已有保险库。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保险库结构。此程序无法继续。</translation>
    </message>
    <message>
        <source>The new vault could not be written to %1, so it was not created.</source>
        <translation>无法将新保险库写入 %1，因此未创建。</translation>
    </message>
    <message>
        <source>The vault in %1 is damaged: its version file cannot be read.</source>
        <translation>%1 中的保险库已损坏：无法读取其版本文件。</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - 已存在同名保险库。请指定其他保险库名称，然后重试。</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.</source>
        <translation> - 已存在同名保险库。</translation>
    </message>
    <message>
        <source> - This vault name cannot be used on this computer.</source>
        <translation> - 此保险库名称无法在此计算机上使用。</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>请输入新名称</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault.</source>
        <translation>名称“%1”不能用作保险库名称。</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>请输入密码以解锁保险库：</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>请重试并输入密码</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read, so the vault cannot be added.</source>
        <translation>无法读取此保险库的密钥文件，因此无法添加该保险库。</translation>
    </message>
    <message>
        <source>The vault in this folder is not encrypted, so it cannot be added.</source>
        <translation>此文件夹中的保险库未加密，因此无法添加。</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>所选文件夹中不包含保险库。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>请选择现有保险库所在的文件夹：</translation>
    </message>
    <message>
        <source>The vault in %1 could not be loaded, so it was not added.</source>
        <translation>无法加载 %1 中的保险库，因此未添加。</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>无法添加此保险库。错误：%1</translation>
    </message>
    <message>
        <source>The version file of the vault in %1 cannot be read.</source>
        <translation>无法读取 %1 中保险库的版本文件。</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>确定要移除所选保险库吗？</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into the vault %1, so it stays in the list:
%2</source>
        <translation>以下文件的更改无法保存到保险库 %1 中，因此它仍保留在列表中：
%2</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it stays in the list with its changes.</source>
        <translation>无法保存保险库 %1，因此它连同其更改仍保留在列表中。</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>所选项目不是保险库。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>密码提示</translation>
    </message>
    <message>
        <source>The application %1 could not be started.</source>
        <translation>无法启动应用程序 %1。</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - 创建密码</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>U 盘上已有保险库，%1 无法继续。请将其移除后重试。</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>U 盘上已有保险库。是否使用该保险库？</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>未找到此保险库的索引文件。请运行修复！</translation>
    </message>
    <message>
        <source>Enter the password again:</source>
        <translation>请再次输入密码：</translation>
    </message>
    <message>
        <source>The vault&apos;s key file cannot be read.</source>
        <translation>无法读取保险库的密钥文件。</translation>
    </message>
    <message>
        <source>The passwords do not match. Do you want to try again?</source>
        <translation>密码不匹配。是否重试？</translation>
    </message>
    <message>
        <source>The vault on the flash drive is not encrypted, so it cannot be used.</source>
        <translation>U 盘上的保险库未加密，因此无法使用。</translation>
    </message>
    <message>
        <source>The folder on the flash drive is not a complete vault.</source>
        <translation>U 盘上的文件夹不是完整的保险库。</translation>
    </message>
    <message>
        <source>The vault on the flash drive is damaged and cannot be opened.</source>
        <translation>U 盘上的保险库已损坏，无法打开。</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>您的密码不正确。请重试。</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>您已超过最大登录尝试次数（10 次）。必须等待 1 分钟才能再次登录。</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>读取文件系统文件失败 (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>U 盘上的保险库丢失，是否创建新的保险库？</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be created.</source>
        <translation>无法创建保险库文件夹 %1。</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation type="vanished">%1 在此版本中不可用。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>无法加载此保险库，它可能位于另一台计算机上，或原始保险库文件已被手动删除。错误：%1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>请等待搜索索引建立完成...</translation>
    </message>
    <message>
        <source>%1 must be started from its USB flash drive.</source>
        <translation>%1 必须从其 U 盘启动。</translation>
    </message>
    <message>
        <source>%1 cannot create its private folder for opened files:
%2</source>
        <translation>%1 无法为打开的文件创建专用文件夹：
%2</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>已启用日志记录。日志文件将创建于：
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 已在运行。</translation>
    </message>
    <message>
        <source>A vault from a previous version was detected.
Please check the Brelwick website for upgrade instructions.</source>
        <translation>检测到旧版本的保险库。
请访问 Brelwick 网站查看升级说明。</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - 最终用户许可协议</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使用方法</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>，保险库保护：%1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation>（已使用 %1%）</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>可用，磁盘总容量</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>所用的 USB 驱动器已被移除，%1 无法继续。单击“确定”退出 %1</translation>
    </message>
    <message>
        <source>The drive of these opened files was removed, so changes to them can no longer be saved into their vault. Their unencrypted copies are kept here:
%1</source>
        <translation>这些已打开文件所在的驱动器已被移除，对它们的更改无法再保存到保险库中。其未加密副本保存在：
%1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>保险库已损坏！</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>检测到保险库损坏。是否立即尝试修复保险库？</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>立即修复</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>稍后修复</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>删除孤立文件</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>保险库所在磁盘已满，应用程序无法再添加文件。</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>The vault %1 is no longer available, so the batch was stopped before its end.</source>
        <translation>保险库 %1 已不可用，因此批量操作在完成前已停止。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so the moved files stay where they were.</source>
        <translation>无法保存保险库 %1，因此已移动的文件仍保留在原处。</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>请重试</translation>
    </message>
    <message>
        <source>The changes to [%1] are not yet in the vault: they could not be saved into it. The file opens as you left it, and its changes go into the vault with its next save.</source>
        <translation>对 [%1] 的更改尚未存入保险库：无法将其保存到保险库中。该文件将按您离开时的状态打开，其更改将在下次保存时存入保险库。</translation>
    </message>
    <message>
        <source>The password could not be changed: %1 Your current password is still in force.</source>
        <translation>无法更改密码：%1 您当前的密码仍然有效。</translation>
    </message>
    <message>
        <source>the vault list could not be written.</source>
        <translation>无法写入保险库列表。</translation>
    </message>
    <message>
        <source>the password hint could not be stored.</source>
        <translation>无法存储密码提示。</translation>
    </message>
    <message>
        <source>the change could not be recorded on the drive.</source>
        <translation>无法在驱动器上记录此更改。</translation>
    </message>
    <message>
        <source>Your password has been changed, but the key files of these vaults could not be written: %1. Adding them on another computer still needs your previous password.</source>
        <translation>您的密码已更改，但无法写入以下保险库的密钥文件：%1。在其他计算机上添加这些保险库时仍需要您之前的密码。</translation>
    </message>
    <message>
        <source>Its files stay on the drive; Add Existing Vault brings it back.</source>
        <translation>其文件仍保留在驱动器上；使用“添加现有保险库”可将其重新添加。</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 关于</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. Try again, or quit and lose its latest changes?</source>
        <translation>无法保存保险库 %1。要重试，还是退出并丢失其最新的更改？</translation>
    </message>
    <message>
        <source>The list of vaults on this drive does not open these vaults, so they stay closed:
%1</source>
        <translation>此驱动器上的保险库列表无法打开以下保险库，因此它们保持关闭状态：
%1</translation>
    </message>
    <message>
        <source>The lock file %1 is not a readable file (it may be a folder or a link, or its permissions forbid reading it). Remove it or repair its permissions, then start %2 again.</source>
        <translation>锁定文件 %1 不是可读取的文件（它可能是文件夹或链接，或者其权限禁止读取）。请删除它或修复其权限，然后重新启动 %2。</translation>
    </message>
    <message>
        <source>%1 was started from this drive on the computer &quot;%2&quot; on %3 and has not ended there properly, or still runs there.

Take over? Only do so when %1 no longer runs on &quot;%2&quot;.</source>
        <translation>%1 于 %3 从此驱动器在计算机“%2”上启动，但未在那里正常结束，或仍在那里运行。

要接管吗？仅当 %1 不再在“%2”上运行时才这样做。</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>接管</translation>
    </message>
    <message>
        <source>The key files of these vaults still could not be written: %1. Adding them on another computer still needs an earlier password until there is room on their drive.</source>
        <translation>以下保险库的密钥文件仍无法写入：%1。在其所在驱动器有可用空间之前，在另一台计算机上添加它们仍需要以前的密码。</translation>
    </message>
    <message>
        <source>[%1] cannot be pasted here: it was copied or cut in a vault with another key. Items not pasted: %2.</source>
        <translation>无法在此粘贴 [%1]：它是在使用另一个密钥的保险库中复制或剪切的。未粘贴的项目：%2 个。</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1]. Files not extracted: %2.</source>
        <translation>提取在 [%1] 处停止。未提取的文件：%2 个。</translation>
    </message>
    <message>
        <source>The files cannot be extracted to [%1]: they need %2, but its disk has only %3 free.</source>
        <translation>无法将文件提取到 [%1]：需要 %2，但其磁盘只有 %3 可用。</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1] because the disk is full. Files not extracted: %2.</source>
        <translation>磁盘已满，提取在 [%1] 处停止。未提取的文件：%2 个。</translation>
    </message>
    <message>
        <source>The vault holds another item of the same name in the same folder, so [%1] was not extracted. Items not extracted: %2.</source>
        <translation>保险库的同一文件夹中有另一个同名项目，因此未提取 [%1]。未提取的项目：%2 个。</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: cannot write %2: %3</source>
        <translation>无法打开文件 [%1]：无法写入 %2：%3</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: %2</source>
        <translation>无法打开文件 [%1]：%2</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>正在移动项目...</translation>
    </message>
    <message>
        <source>The drive of the vault %1 was removed, so [%2] was not added. Files not added: %3.</source>
        <translation>保险库 %1 的驱动器已被移除，因此 [%2] 未添加。未添加的文件：%3。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so [%2] was not added. Files not added: %3.</source>
        <translation>无法保存保险库 %1，因此 [%2] 未添加。未添加的文件：%3。</translation>
    </message>
    <message>
        <source>Hidden items in the chosen folders were not added: %1.</source>
        <translation>所选文件夹中的隐藏项目未添加：%1。</translation>
    </message>
    <message>
        <source>Links to folders were not followed: %1.</source>
        <translation>未跟随指向文件夹的链接：%1。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>无法创建文件夹 %1
错误：%2</translation>
    </message>
    <message>
        <source>The new name must not be empty.</source>
        <translation>新名称不能为空。</translation>
    </message>
    <message>
        <source>The folder %1 lies inside the vault folder %2. Please choose a folder outside every vault.</source>
        <translation>文件夹 %1 位于保险库文件夹 %2 中。请选择不在任何保险库中的文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 is the settings folder of %2. Please choose another folder.</source>
        <translation>文件夹 %1 是 %2 的设置文件夹。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 holds the settings folder of %2. Please choose another folder.</source>
        <translation>文件夹 %1 包含 %2 的设置文件夹。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.</source>
        <translation>文件夹 %1 包含保险库文件夹 %2。请选择不包含保险库的文件夹。</translation>
    </message>
    <message>
        <source>These folders beside your vaults have the names a restore gives its copies, but nothing proves that a restore left them, so they were kept:
%1
Look through them and remove them yourself when you no longer need them.</source>
        <translation>您的保险库旁边的这些文件夹带有还原为其副本所取的名称，但没有任何证据表明它们是还原留下的，因此已保留：
%1
请检查它们，不再需要时请自行删除。</translation>
    </message>
    <message>
        <source>These entries of the list of vaults were not opened, and nothing was written for them:
%1</source>
        <translation>保险库列表中的以下条目未被打开，也未为其写入任何内容：
%1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>向上一级文件夹</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Switch between the panes</source>
        <translation>在窗格之间切换</translation>
    </message>
    <message>
        <source>Context menu of the current item</source>
        <translation>当前项目的上下文菜单</translation>
    </message>
    <message>
        <source>a special file (a pipe, a socket or a device)</source>
        <translation>特殊文件（管道、套接字或设备）</translation>
    </message>
    <message>
        <source>a folder that cannot be read</source>
        <translation>无法读取的文件夹</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>无法存储的名称</translation>
    </message>
    <message>
        <source>changed while it was added</source>
        <translation>添加时已更改</translation>
    </message>
    <message>
        <source>%1 of the chosen items were not added. The details name each one and why.</source>
        <translation>所选项目中有 %1 个未添加。详细信息列出了每一项及其原因。</translation>
    </message>
    <message>
        <source>The file being added: %1</source>
        <translation>正在添加的文件：%1</translation>
    </message>
    <message>
        <source>Items not added: %1.</source>
        <translation>未添加的项目：%1。</translation>
    </message>
    <message>
        <source>Files opened from your vaults were still open in other programs at the lock. What they saved before is in the vault; what they save now is kept encrypted until you log in.</source>
        <translation>从保险库打开的文件在锁定时仍在其他程序中打开。之前保存的内容已在保险库中；现在保存的内容将保持加密，直到您登录。</translation>
    </message>
    <message>
        <source>The lock stopped a synchronization before it ended; what it had copied is kept. Start it again to finish it.</source>
        <translation>锁定使同步在完成前停止；已复制的内容会保留。请再次启动同步以完成它。</translation>
    </message>
    <message>
        <source>These files were open in other programs at the lock:
%1</source>
        <translation>锁定时以下文件在其他程序中打开：
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock is now in the vault:
%1</source>
        <translation>锁定后保存到这些文件中的内容现已放入保险库：
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock could not be put into the vault; it is kept and tried again with the next save and at the next login:
%1</source>
        <translation>锁定后保存到这些文件中的内容未能放入保险库；内容已保留，将在下次保存和下次登录时重试：
%1</translation>
    </message>
    <message>
        <source>Your password has been changed, but saves made while the window was locked could not be written again for it; they open with your previous password only.</source>
        <translation>您的密码已更改，但窗口锁定期间保存的内容无法为新密码重新写入；它们只能用您以前的密码打开。</translation>
    </message>
    <message>
        <source>Another program changed the same files in this vault at the same time. This program&apos;s versions are kept:
%1</source>
        <translation>另一个程序同时更改了此保险库中的相同文件。已保留本程序的版本：
%1</translation>
    </message>
    <message>
        <source>The other program&apos;s versions are kept beside them:
%1</source>
        <translation>另一个程序的版本保留在旁边：
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[选择语言]</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘记密码?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>我的保险库</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新建保险库</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>新建 U 盘</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>断开保险库</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>获取在线支持...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>将文件保存到</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>添加现有保险库</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>移动到文件夹...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>显示以前的版本</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>转到主页</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>备份数据</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>还原数据</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>在 Finder 中显示</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>备份保险库</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>密码不匹配</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>密码提示不能与密码相同</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>请使用英文字符</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>U 盘</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移动项目...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>无法移动</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>正在移动文件...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>正在复制文件...</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>存档中的类名无效。</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>在此添加保险库</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>在此添加文件或创建文件夹</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>我的受保护文件</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>项目名称重复。</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>正在处理项目...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在复制项目...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有同名项目。是否替换？</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 是 </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 否 </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移动失败</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>复制失败</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>MorVaneLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>响应代码错误。</translation>
    </message>
</context>
<context>
    <name>MorvaneLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>Varnel Charger</source>
        <translation>Varnel Charger</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>请输入电子邮件地址：</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>请输入密码：</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>要重置密码，请单击下面的链接</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>您的密码和电子邮件 ID 不正确，请重试。</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>密码或电子邮件为空。请重试。</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>无法连接云登录服务，请检查您的 Internet 连接。</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>已超过最大尝试次数。请等待 1 分钟后重试。</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>您的密码或电子邮件不正确。请重试。</translation>
    </message>
</context>
<context>
    <name>MorvaneRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Welcome to Brelwick!</source>
        <translation>欢迎使用 Brelwick！</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>使用本产品，您可以用密码保护您珍贵的文档、照片和其他文件！您还可以使用随附的备份工具备份数据。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>欢迎使用新设备向导。

此向导将引导您完成配置新的独立 U 盘的过程。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>请从下面的列表中选择一个 USB 驱动器 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬件 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Pellmark is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Pellmark 正在下载并复制数据，使您的 U 盘可便携使用。此过程可能需要几分钟</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>正在下载安装文件</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>正在将数据复制到 U 盘</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>设备配置成功！

现在可以关闭此向导并移除设备。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - 新建 U 盘</translation>
    </message>
    <message>
        <source>This drive is already in use: it holds the settings of %1. Please choose another drive.</source>
        <translation>此驱动器已在使用中：它保存着 %1 的设置。请选择其他驱动器。</translation>
    </message>
    <message>
        <source>This drive already holds a list of vaults. Please choose another drive.</source>
        <translation>此驱动器上已有保险库列表。请选择其他驱动器。</translation>
    </message>
    <message>
        <source>This drive already holds a vault. Please choose another drive.</source>
        <translation>此驱动器上已有保险库。请选择其他驱动器。</translation>
    </message>
    <message>
        <source>This drive cannot be written to. Please choose another drive.</source>
        <translation>无法写入此驱动器。请选择其他驱动器。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>%1 cannot be created on the drive.</source>
        <translation>无法在驱动器上创建 %1。</translation>
    </message>
    <message>
        <source>The setup files could not be read.</source>
        <translation>无法读取安装文件。</translation>
    </message>
    <message>
        <source>Writing %1 failed. The drive may be full.</source>
        <translation>写入 %1 失败。驱动器可能已满。</translation>
    </message>
    <message>
        <source>The drive could not be prepared: %1</source>
        <translation>无法准备驱动器：%1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>无法在驱动器上创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Unable to write vault structure.</source>
        <translation>无法写入保险库结构。</translation>
    </message>
    <message>
        <source>The list of vaults could not be written to the drive.</source>
        <translation>无法将保险库列表写入驱动器。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保险库结构。此程序无法继续。</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written to the drive.</source>
        <translation>无法将新保险库的密钥文件写入驱动器。</translation>
    </message>
    <message>
        <source>This drive already holds a folder %1 that is not the program&apos;s. Please choose another drive.</source>
        <translation>此驱动器上已有一个不属于本程序的文件夹 %1。请选择其他驱动器。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>应用程序超时</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>超时（分钟）：</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 禁用超时</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>密码过期</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>过期天数：</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>删除文件时确认</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>首选加密方式：</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 位</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 位</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 位</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 位</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>备份选项</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>备份位置</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>应用程序数据</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>我的文档</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>备份保留</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>启用自动备份保留</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保留的备份数：</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>挂载选项</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>挂载位置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>启用此选项后，用户可以更改单个保险库的密码。</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>启用单独的保险库密码选项</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>需要重新启动应用程序才能使这些更改生效</translation>
    </message>
    <message>
        <source>The settings could not be saved. They apply until the application ends.</source>
        <translation>无法保存设置。这些设置在应用程序退出前有效。</translation>
    </message>
</context>
<context>
    <name>ProblemReportSender</name>
    <message>
        <source>Sending Report. . .</source>
        <translation>正在发送报告. . .</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>发送报告时出错！
%2 (%1)</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>报告已成功发送！</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>发送报告</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Quit and lose the changes</source>
        <translation>退出并丢失更改</translation>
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
        <translation>服务器的响应大于 %1 字节</translation>
    </message>
    <message>
        <source>The transfer is too slow: it was ended after %1 seconds</source>
        <translation>传输速度过慢：已在 %1 秒后终止</translation>
    </message>
    <message>
        <source>The server did not complete its answer within %1 seconds</source>
        <translation>服务器未在 %1 秒内完成响应</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source> - User Login</source>
        <translation> - 用户登录</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;欢迎使用还原向导。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;此向导将引导您完成从以前的备份还原当前数据的过程。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>请选择要从备份文件还原的位置，然后单击“下一步”继续。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请选择要还原的备份，然后单击“下一步”继续。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;所选备份的加密密钥不可用。&lt;/p&gt;&lt;p&gt;备份中有一份密钥副本，但受密码保护。&lt;/p&gt;&lt;p&gt;请输入创建备份时所用的密码，然后单击“下一步”继续。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密码:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您输入的密码不正确。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请返回并重试。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;单击“还原”后，所选保险库中的所有数据将被替换为备份中的数据。&lt;/p&gt;&lt;p&gt;如需更改，请在继续之前单击“上一步”。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;正在还原备份数据。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;没有其他可用的备份文件。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;数据还原成功!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;现在可以关闭此向导并访问已还原的数据。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - 还原向导</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>选择要还原的保险库</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>其他未列出的保险库</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; in %2 will be replaced.</source>
        <translation>%2 中的保险库“%1”将被替换。</translation>
    </message>
    <message>
        <source>The backup will become a new vault in a folder that you choose.</source>
        <translation>备份将成为您所选文件夹中的一个新保险库。</translation>
    </message>
    <message>
        <source>There is no vault that the backup could replace.</source>
        <translation>没有可由该备份替换的保险库。</translation>
    </message>
    <message>
        <source>The vault to restore is no longer in the list.</source>
        <translation>要还原的保险库已不在列表中。</translation>
    </message>
    <message>
        <source>The backup could not be restored.</source>
        <translation>无法还原备份。</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>请选择要保存保险库的文件夹。</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was changed.</source>
        <translation>无法完整复制备份。未做任何更改。</translation>
    </message>
    <message>
        <source>The backup does not hold a vault that opens with its key. Nothing was changed.</source>
        <translation>备份中没有可用其密钥打开的保险库。未做任何更改。</translation>
    </message>
    <message>
        <source>The files of the vault folder could not be carried over. Nothing was changed.</source>
        <translation>无法转移保险库文件夹中的文件。未做任何更改。</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced. Nothing was changed.</source>
        <translation>无法替换保险库文件夹。未做任何更改。</translation>
    </message>
    <message>
        <source>The restored vault could not be opened. Nothing was changed.</source>
        <translation>无法打开还原后的保险库。未做任何更改。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保险库结构。此程序无法继续。</translation>
    </message>
    <message>
        <source>The chosen folder does not exist.</source>
        <translation>所选文件夹不存在。</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup is damaged: %1 cannot be read. Nothing was changed.</source>
        <translation>备份已损坏：无法读取 %1。未做任何更改。</translation>
    </message>
    <message>
        <source>The restore could not be taken back completely. Your previous vault is kept in the folder %1.</source>
        <translation>无法完全撤销还原。您之前的保险库保存在文件夹 %1 中。</translation>
    </message>
    <message>
        <source>The restore could not be prepared. Nothing was changed.</source>
        <translation>无法准备还原。未做任何更改。</translation>
    </message>
    <message>
        <source>Your previous vault did not open again in the folder %1. The backup is still in %2.</source>
        <translation>您之前的保险库无法在文件夹 %1 中再次打开。备份仍在 %2 中。</translation>
    </message>
    <message>
        <source>The restore left the folder %1.</source>
        <translation>恢复操作留下了文件夹 %1。</translation>
    </message>
    <message>
        <source>&quot;Repair vault&quot; in the vault&apos;s properties or another restore can bring the vault back.</source>
        <translation>保险库属性中的“修复保险库”或再次恢复可以找回该保险库。</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced.</source>
        <translation>无法替换保险库文件夹。</translation>
    </message>
    <message>
        <source>The restored vault could not be opened.</source>
        <translation>无法打开已恢复的保险库。</translation>
    </message>
    <message>
        <source>The restored vault could not be saved.</source>
        <translation>无法保存已恢复的保险库。</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Pellmark - New Version Available</source>
        <translation>Pellmark - 有新版本可用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Pellmark - Updates configuration</source>
        <translation>Pellmark - 更新配置</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>您希望多久检查一次更新？</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每周一次</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>每两周一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即检查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>感谢您使用 %1
您正在使用 %1 %2。目前没有可用的更新。
请稍后再试。</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>立即开始同步文件。</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>有 %n 个文件需要同步。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VaultIndexRepair</name>
    <message>
        <source>The vault folder %1 cannot be read; nothing was changed.</source>
        <translation>无法读取保险库文件夹 %1；未做任何更改。</translation>
    </message>
    <message>
        <source>The folder %1 could not be read; nothing was changed.</source>
        <translation>无法读取文件夹 %1；未做任何更改。</translation>
    </message>
    <message>
        <source>No content files were found in %1; nothing was changed.</source>
        <translation>在 %1 中未找到内容文件；未做任何更改。</translation>
    </message>
    <message>
        <source>The vault key does not match its files</source>
        <translation>保险库密钥与其文件不匹配</translation>
    </message>
    <message>
        <source>The repaired index could not be saved; the vault&apos;s index files were left as they were.</source>
        <translation>无法保存修复后的索引；保险库的索引文件保持原样。</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修复成功完成。</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed.</source>
        <translation>修复已取消；未做任何更改。</translation>
    </message>
    <message>
        <source>The vault changed while it was being repaired; nothing was changed.</source>
        <translation>修复期间保险库发生了更改；未做任何更改。</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>开始修复索引文件</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Items restored from folder indexes: %1
Items restored from content file headers: %2</source>
        <translation>从文件夹索引恢复的项目：%1
从内容文件头恢复的项目：%2</translation>
    </message>
</context>
<context>
    <name>ZELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>选择目标文件夹：</translation>
    </message>
</context>
<context>
    <name>ZELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>无法打开文件进行读取 %1
错误：%2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>无法打开文件进行写入 %1
错误：%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
</context>
<context>
    <name>ZELFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>文件 %1 不存在</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>文件 [%1] 无效，无法打开或解密。该文件可能已损坏、被篡改，或属于其他许可证。</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>您可以删除该文件引用，或检查驱动器是否已连接，然后重试。</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>文件 [%1] 已被锁定。
请关闭锁定该文件的应用程序，然后重试。</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>加密文件不存在。</translation>
    </message>
</context>
<context>
    <name>ZELFileSystem</name>
    <message>
        <source>Invalid current item name.</source>
        <translation>当前项目名称无效。</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>密码不正确。</translation>
    </message>
    <message>
        <source>The list of your vaults could not be read: the file is damaged or incomplete. It has been left unchanged.</source>
        <translation>无法读取您的保险库列表：该文件已损坏或不完整。文件未做更改。</translation>
    </message>
    <message>
        <source>%1: its folder holds the program&apos;s settings</source>
        <translation>%1：其文件夹存放着程序的设置</translation>
    </message>
    <message>
        <source>%1: the same vault as %2 (the same id)</source>
        <translation>%1：与 %2 是同一个保险库（相同的标识）</translation>
    </message>
    <message>
        <source>%1: the same folder as %2</source>
        <translation>%1：与 %2 是同一个文件夹</translation>
    </message>
</context>
<context>
    <name>ZELFileWatcher</name>
    <message>
        <source>%1 was changed in the vault while it was open here (by a synchronization or another program). Both versions are kept: your changes are saved beside it as %2, and further saves of the open file go there.</source>
        <translation>%1 在此处打开期间已在保险库中被更改（由同步或其他程序）。两个版本都会保留：您的更改以 %2 保存在其旁边，打开文件的后续保存也会存到那里。</translation>
    </message>
    <message>
        <source>The vault %1 is not available now: its drive or its folder is gone. The changes to %2 are kept in the working copy %3 and go into the vault with the next save once the vault is back.</source>
        <translation>保险库 %1 现在不可用：其驱动器或文件夹已不在。对 %2 的更改保留在工作副本 %3 中，保险库恢复后下次保存时会存入保险库。</translation>
    </message>
    <message>
        <source>The vault file of the working copy %1 is no longer there; the changes could not be saved into the vault.</source>
        <translation>工作副本 %1 的保险库文件已不存在；无法将更改保存到保险库中。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation type="vanished">无法保存保险库 %1。</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into their vaults. The unencrypted copies are kept here:
%1</source>
        <translation>以下文件的更改无法保存到其保险库中。其未加密副本保存在：
%1</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: the vault %2 could not be saved.</source>
        <translation type="vanished">无法将对 %1 的更改保存到保险库：无法保存保险库 %2。</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: %2</source>
        <translation>无法将对 %1 的更改保存到保险库：%2</translation>
    </message>
</context>
<context>
    <name>ZELItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>正在更新文件夹信息</translation>
    </message>
</context>
<context>
    <name>ZELProblemReport</name>
    <message>
        <source>A problem occured during the execution of this application.</source>
        <translation>此应用程序运行时出现问题。</translation>
    </message>
    <message>
        <source>Please click Ok to report this problem or Cancel to quit.</source>
        <translation>请单击“确定”报告此问题，或单击“取消”退出。</translation>
    </message>
    <message>
        <source>If you have this same problem more often and can tell us</source>
        <translation>如果您经常遇到此问题，并能告诉我们</translation>
    </message>
    <message>
        <source>how to reproduce it, please contact %5</source>
        <translation>如何重现它，请联系 %5</translation>
    </message>
    <message>
        <source>Please download the latest beta from our download page and verify</source>
        <translation>请从我们的下载页面下载最新的测试版，并确认</translation>
    </message>
    <message>
        <source>if the problem is still in the latest beta. The download link for</source>
        <translation>问题是否仍然存在。测试版的</translation>
    </message>
    <message>
        <source>beta releases is at the bottom of the download page.</source>
        <translation>下载链接位于下载页面底部。</translation>
    </message>
    <message>
        <source>Problem data:</source>
        <translation>问题数据：</translation>
    </message>
    <message>
        <source>Filename: %1 (%2)</source>
        <translation>文件名：%1 (%2)</translation>
    </message>
    <message>
        <source>Function: %3 condition %4</source>
        <translation>函数：%3 条件 %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>出现问题</translation>
    </message>
</context>
<context>
    <name>ZELProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>预计剩余时间：0.00 分钟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>预计剩余时间：</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <translation>
            <numerusform>秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>小时</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZELPromisedMimeData</name>
    <message>
        <source>The items cannot be handed to the other program: their decrypted copies need %1, but the private folder for them, %2, has only %3 free.</source>
        <translation>无法将这些项目交给另一个程序：它们的解密副本需要 %1，但用于存放它们的私有文件夹 %2 只有 %3 可用空间。</translation>
    </message>
</context>
<context>
    <name>ZELSync</name>
    <message>
        <source>Sync failed: the vault %1 is not available, its drive or its folder is gone</source>
        <translation>同步失败：保险库 %1 不可用，其驱动器或文件夹已不在</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>同步失败：%1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在开始...</translation>
    </message>
    <message>
        <source>Sync failed: the vault is not open</source>
        <translation>同步失败：保险库未打开</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>未定义同步对象。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Skipped %1: the folder holds the vault or lies inside it</source>
        <translation>已跳过 %1：该文件夹包含保险库或位于保险库内</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>读取同步状态文件失败</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>同步失败：同步对象不存在</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Skipped %1: the path leads outside the synchronized folder</source>
        <translation>已跳过 %1：该路径指向同步文件夹之外</translation>
    </message>
    <message>
        <source>Skipped %1: a folder of that name is in the vault</source>
        <translation>已跳过 %1：保险库中有同名文件夹</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>写入同步状态文件失败</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read (error %2).</source>
        <translation>无法读取保险库文件夹 %1（错误 %2）。</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on a disk</source>
        <translation>已跳过 %1：该名称无法在磁盘上使用</translation>
    </message>
    <message>
        <source>Not synchronized, the names differ only in letter case: %1</source>
        <translation>未同步，这些名称仅大小写不同：%1</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on this disk</source>
        <translation>已跳过 %1：该名称无法在此磁盘上使用</translation>
    </message>
    <message>
        <source>Skipped %1: its modification time is not valid</source>
        <translation>已跳过 %1：其修改时间无效</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be stored in a vault</source>
        <translation>已跳过 %1：该名称无法存储在保险库中</translation>
    </message>
    <message>
        <source>Skipped %1: it changed on both sides and could not be renamed</source>
        <translation>已跳过 %1：它在两侧都已更改，且无法重命名</translation>
    </message>
    <message>
        <source>Changed on both sides: the disk&apos;s version of %1 is kept as %2</source>
        <translation>两侧都已更改：%1 的磁盘版本已保留为 %2</translation>
    </message>
    <message>
        <source>Changed on both sides: the vault&apos;s version of %1 is kept as %2</source>
        <translation>两侧都已更改：%1 的保险库版本已保留为 %2</translation>
    </message>
    <message>
        <source>The last synchronization was not completed: nothing is deleted this time, missing files are copied again</source>
        <translation>上次同步未完成：本次不删除任何内容，将重新复制缺失的文件</translation>
    </message>
    <message>
        <source>Skipped, larger than 4 GiB, which this disk cannot hold: %1</source>
        <translation>已跳过，文件大于 4 GiB，此磁盘无法容纳：%1</translation>
    </message>
    <message>
        <source>Sync failed: the files copied to the disk could not be written</source>
        <translation>同步失败：无法写入复制到磁盘的文件</translation>
    </message>
    <message>
        <source>Sync failed: the vault could not be saved</source>
        <translation>同步失败：无法保存保险库</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>正在 %1 上开始同步：%2 与 %3</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>正在 %1 上开始扫描：%2 与 %3</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>将 %1 从保险库复制到磁盘：%2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>将 %1 从磁盘复制到保险库：%2</translation>
    </message>
    <message>
        <source>Skipped, links are not followed: %1</source>
        <translation>已跳过，不跟随链接：%1</translation>
    </message>
    <message>
        <source>Skipped %1: the folder cannot be read</source>
        <translation>已跳过 %1：无法读取该文件夹</translation>
    </message>
    <message>
        <source>Skipped %1: it is not a regular file or folder</source>
        <translation>已跳过 %1：它不是普通文件或文件夹</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied</source>
        <translation>已跳过 %1：复制时已更改</translation>
    </message>
    <message>
        <source>Skipped %1: its content in the vault is damaged or missing</source>
        <translation>已跳过 %1：其在保险库中的内容已损坏或丢失</translation>
    </message>
    <message>
        <source>Skipped %1: it cannot be read (%2)</source>
        <translation>已跳过 %1：无法读取 (%2)</translation>
    </message>
    <message>
        <source>Skipped %1: it or its folder was removed from the disk during the run</source>
        <translation>已跳过 %1：运行期间它或其文件夹已从磁盘中删除</translation>
    </message>
</context>
<context>
    <name>ZELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>同步进度：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同步</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>正在同步保险库 %1/%2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>没有同步任何项目</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同步成功完成。</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修复成功完成。</translation>
    </message>
    <message>
        <source>Synchronization finished with errors. See the log for details.</source>
        <translation>同步已完成，但有错误。详细信息请查看日志。</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 确认删除文件</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>下列文件将被永久删除。是否继续？
如果继续，将无法恢复此文件。

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>不删除</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>记住我的选择，不再询问</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ZELUpdateCheck</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>正在检查更新... 请稍候</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新配置</translation>
    </message>
</context>
<context>
    <name>ZELUpdateDownload</name>
    <message>
        <source>Downloading the update...              </source>
        <translation>正在下载更新...              </translation>
    </message>
    <message>
        <source>there is no private temporary folder</source>
        <translation>没有专用临时文件夹</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>不是有效的文件名</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>仅接受 https 地址：%1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>无法保存文件 %1：%2。</translation>
    </message>
    <message>
        <source>the signature is too large</source>
        <translation>签名过大</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>重定向次数过多</translation>
    </message>
    <message>
        <source>Redirect to an address that is not https refused: %1</source>
        <translation>已拒绝重定向到非 https 地址：%1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 %2</source>
        <translation>意外的应答 %1 %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>下载签名失败。</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>安装失败。</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>应用程序更新失败。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>应用程序现在将应用更新并重新启动。</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>更新程序设置权限失败。</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>更新程序启动失败。</translation>
    </message>
    <message>
        <source>The update offers version %1, which is older than the running version %2. It is not installed.</source>
        <translation>此更新提供的版本 %1 比正在运行的版本 %2 更旧，不会安装。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
</context>
<context>
    <name>ZelFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>文件夹名称：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>文件总数：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>总存储空间：</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>完整路径：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ZelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>保险库版本：</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>加密类型：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>文件总数：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>总存储空间：</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>完整物理路径：</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>设置保险库密码</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>修复保险库</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同步对象：</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>本地文件夹</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>保险库文件夹</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The folder %1 cannot be synchronised with this vault: it holds the vault&apos;s own files or lies among them.</source>
        <translation>文件夹 %1 无法与此保险库同步：它包含保险库自身的文件，或位于这些文件之中。</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>请选择要同步的文件夹：</translation>
    </message>
    <message>
        <source>The vault&apos;s key could not be confirmed on its index file. The vault password was not set.</source>
        <translation>无法通过索引文件确认保险库的密钥。未设置保险库密码。</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>请输入用于加密密钥的新密码：</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>请重试并输入密码</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be read. The vault password was not set.</source>
        <translation>无法读取保险库的密钥文件。未设置保险库密码。</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be written. The vault password was not set.</source>
        <translation>无法写入保险库的密钥文件。未设置保险库密码。</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>是否将保险库升级到最新版本？</translation>
    </message>
    <message>
        <source>The vault could not be upgraded; it keeps its format.</source>
        <translation>无法升级保险库；保险库保留原有格式。</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修复进度</translation>
    </message>
</context>
<context>
    <name>morvane_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>请仔细阅读以下许可协议</translation>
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
&lt;p&gt;&lt;b&gt;BRELWICK 最终用户许可协议（临时文本）&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;本临时协议暂代发行商将提供的最终许可条款。本协议是您与 Brelwick（以下简称“软件”）发行商之间就本驱动器上的软件副本订立的协议。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 使用。&lt;/b&gt;您可以在连接了载有本软件的驱动器的任何计算机上使用本软件，将您自己的文件保存在加密的保险库中。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. 您的数据。&lt;/b&gt;本软件使用您的密码加密您的文件。没有密码，任何人（包括发行商）都无法恢复您的文件。请妥善保管密码，并备份您的保险库。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. 限制。&lt;/b&gt;您不得出售、出租或再许可本软件，也不得删除其声明。&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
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
&lt;p&gt;&lt;b&gt;4. 更新和网络使用。&lt;/b&gt;本软件可能会检查更新，并且仅在您同意时发送问题报告。您的密码和密钥永远不会被发送。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. 无担保。&lt;/b&gt;在法律允许的范围内，本软件按“原样”提供，不附带任何形式的担保。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. 责任限制。&lt;/b&gt;在法律允许的范围内，发行商对因使用本软件而造成的任何数据丢失或其他损害不承担责任。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;7. 隐私。&lt;/b&gt;发行商如何处理个人信息，请参阅其隐私声明。&lt;/p&gt;
&lt;p&gt;勾选下面的复选框，即表示您确认已阅读并同意本协议。&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>我已阅读并同意许可协议和</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>隐私声明</translation>
    </message>
</context>
<context>
    <name>morvane_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>数据保护</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>保护文件的 4 种方法</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>将文件拖放到主屏幕上</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>将文件复制并粘贴到主屏幕上</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>单击“添加文件”按钮浏览并添加文件</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>使用“备份数据”防止数据丢失</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
</TS>
