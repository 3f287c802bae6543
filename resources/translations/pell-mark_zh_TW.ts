<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>privacy statement</source>
        <translation>隱私權聲明</translation>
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
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>請輸入目前的密碼：</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>請輸入新密碼：</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>請再次輸入新密碼：</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示：（選填）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;您可以在此輸入密碼提示，幫助您記住密碼。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;請選擇一個字詞或片語，既要清楚到足以提醒您，&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;又要模糊到別人無法猜出您的密碼。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;（例如：如果您的密碼是「SilverHarbour」，提示可以是「船」。）&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密碼強度：</translation>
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
        <translation>使用 6 個以上的字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>同時使用大寫和小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>同時使用數字和英文字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元 (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>確定要刪除這個檔案嗎？</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>不要再詢問這個問題。</translation>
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
        <translation>確定要刪除這個資料夾嗎？</translation>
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
        <translation>建立密碼</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>請建立您的密碼：</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>請確認您的密碼：</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示：（選填）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;您可以在此輸入密碼提示，幫助您記住密碼。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;請選擇一個字詞或片語，既要清楚到足以提醒您，&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;又要模糊到別人無法猜出您的密碼。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;（例如：如果您的密碼是「SilverHarbour」，提示可以是「船」。）&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密碼強度：</translation>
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
        <translation>使用 6 個以上的字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>同時使用大寫和小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>同時使用數字和英文字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元 (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>裝置上沒有剩餘空間</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁碟配額</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>唯讀檔案系統</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>權限不足</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允許的操作</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>檔案名稱過長</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>沒有此檔案或資料夾</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>輸入/輸出錯誤</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>檔案已存在</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>無法移動到其他裝置</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>不是資料夾</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是一個資料夾</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開啟的檔案過多</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>與遠端伺服器的連線逾時</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>只接受 https 位址：%1</translation>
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
        <translation>您的 %1 密碼已到期。建議您經常變更密碼，以確保最高等級的安全性。要立即變更嗎？</translation>
    </message>
    <message>
        <source>This app is running on a Ravelin device and is in read-only mode.</source>
        <translation>此應用程式正在 Ravelin 裝置上執行，目前為唯讀模式。</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>無法在此處新增檔案。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 選取要加密的檔案</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>檔名 %1 包含並非所有平台都允許的字元。</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 中已有名為「</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>」的檔案。要取代現有的檔案嗎？</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>無法加密選取的檔案。這可能是 USB 隨身碟檔案系統的限制所致，或磁碟機已滿。</translation>
    </message>
    <message>
        <source>This app is running on an Varnel Charger and is in read-only mode.</source>
        <translation>此應用程式正在 Varnel Charger 上執行，目前為唯讀模式。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>正在複製檔案...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在複製項目...</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有同名的檔案。要取代它嗎？</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>無法儲存保險庫 %1。</translation>
    </message>
    <message>
        <source>Waiting for another program that is saving the vault %1 ...</source>
        <translation>正在等待另一個正在儲存保險庫 %1 的程式 ...</translation>
    </message>
    <message>
        <source>Waiting for the vault %1 to finish saving ...</source>
        <translation>正在等待保險庫 %1 儲存完成 ...</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>請輸入新資料夾的名稱:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>無法建立「%1」資料夾</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>無法在此處建立資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>資料夾名稱 %1 包含並非所有平台都允許的字元。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>已有同名的資料夾。請指定其他資料夾名稱，然後再試一次。</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>請輸入新名稱:                                        </translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>副檔名將會變更。確定要重新命名嗎？</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>已有同名的項目。請再試一次。</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>無法從 %2 移除保險庫 %1 的部分檔案。</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>您選擇刪除名為 [%1] 的保險庫。此保險庫中的所有檔案也會一併刪除。要繼續嗎？</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>確定要刪除選取的項目嗎？</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>確定要移除選取的資料夾嗎？</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>選取的項目不是資料夾。</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 確認刪除檔案</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>請選擇要將檔案取出至哪個資料夾：</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>檔名 %1 包含並非所有平台都允許的字元，因此無法複製。</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 無法取出部分選取的項目。</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 無法在您指定的路徑上建立資料夾。</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>資料夾中已有檔案「%1」。要取代現有的檔案嗎？</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>正在解密...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>刪除檔案參照</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>選取的檔案已取出至：[%1]</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>保險庫資料夾不存在</translation>
    </message>
    <message>
        <source>the backup folder could not be written</source>
        <translation>無法寫入備份資料夾</translation>
    </message>
    <message>
        <source>a file could not be copied (the backup disk may be full)</source>
        <translation>無法複製某個檔案（備份磁碟可能已滿）</translation>
    </message>
    <message>
        <source>no random data was available for the backup header</source>
        <translation>沒有可用於備份標頭的隨機資料</translation>
    </message>
    <message>
        <source>the backup folder exists already</source>
        <translation>備份資料夾已存在</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>錯誤 %1</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>您的保險庫中沒有任何資料，因此沒有可備份的內容。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>保險庫 %1 不存在。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it was not backed up.</source>
        <translation>無法儲存保險庫 %1，因此未進行備份。</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed: %2.</source>
        <translation>保險庫 %1 備份失敗：%2。</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>正在備份...</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>複製期間保險庫有所變更</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>備份已成功完成。</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>備份位置中沒有任何備份檔案</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved.</source>
        <translation>無法儲存保險庫清單。</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>正在取得要同步處理的檔案清單...</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 選項</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - 資料夾內容</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 保險庫內容</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>應用程式無法重新命名檔案</translation>
    </message>
    <message>
        <source>A file or folder cannot be copied or moved onto itself or into itself.</source>
        <translation>無法將檔案或資料夾複製或移動到其本身上或其本身內。</translation>
    </message>
    <message>
        <source>This vault is unlocked with the cloud account, which is not available in this version.</source>
        <translation>此保險庫需使用雲端帳戶解除鎖定，但此版本不提供此功能。</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>此保險庫的密碼不正確。要再試一次嗎？</translation>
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
        <translation>無法載入此保險庫，它可能位於另一台電腦上，或原始保險庫檔案已被手動移除。</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>載入保險庫</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>可以存取保險庫的位置，但無法載入保險庫。要嘗試修復保險庫嗎？</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: its name or the name of a folder or vault above it cannot be used on this computer.</source>
        <translation>無法開啟檔案 [%1]：它的名稱或其上層資料夾、保險庫的名稱無法在這台電腦上使用。</translation>
    </message>
    <message>
        <source>The folder for the working copy of [%1] cannot be created.</source>
        <translation>無法建立 [%1] 工作複本所用的資料夾。</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>此檔案已開啟或正在使用中。</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>請關閉鎖定該檔案的應用程式，然後再試一次。</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>檔案 [%1] 無效，無法開啟或解密。檔案可能已損毀、遭到竄改，或屬於其他授權。</translation>
    </message>
    <message>
        <source>Do you want to delete it from your vault?</source>
        <translation>要從保險庫中刪除它嗎？</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened.</source>
        <translation>無法開啟文件 [%1]。</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>未指定開啟文件 [%1] 的預設應用程式</translation>
    </message>
    <message>
        <source>Choose application...</source>
        <translation>選擇應用程式...</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>應用程式檔案 (*.desktop)</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - 變更密碼</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>輸入的目前密碼無效。請再試一次。</translation>
    </message>
    <message>
        <source>The password of the vault %1 could not be changed: its key file could not be written. Its current password is still in force.</source>
        <translation>無法變更保險庫 %1 的密碼：無法寫入其金鑰檔案。其目前的密碼仍然有效。</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>請選取新保險庫的位置：</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault. A vault name must not be empty or contain the character &quot;|&quot;.</source>
        <translation>名稱「%1」不能做為保險庫名稱。保險庫名稱不可空白，也不可包含「|」字元。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>已有同名的保險庫。請指定其他保險庫名稱，然後再試一次。</translation>
    </message>
    <message>
        <source>The folder %1 already contains a vault. Please choose another folder.</source>
        <translation>資料夾 %1 中已有保險庫。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。此程式無法繼續。</translation>
    </message>
    <message>
        <source>The new vault could not be written to %1, so it was not created.</source>
        <translation>無法將新保險庫寫入 %1，因此未建立。</translation>
    </message>
    <message>
        <source>The vault in %1 is damaged: its version file cannot be read.</source>
        <translation>%1 中的保險庫已損毀：無法讀取其版本檔案。</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - 已有同名的保險庫。請指定其他保險庫名稱，然後再試一次。</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.</source>
        <translation> - 已有同名的保險庫。</translation>
    </message>
    <message>
        <source> - This vault name cannot be used on this computer.</source>
        <translation> - 這個保險庫名稱無法在這台電腦上使用。</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>請輸入新名稱</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault.</source>
        <translation>名稱「%1」不能做為保險庫名稱。</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>請輸入密碼以解除鎖定保險庫：</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>請再試一次並輸入密碼</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read, so the vault cannot be added.</source>
        <translation>無法讀取此保險庫的金鑰檔案，因此無法新增此保險庫。</translation>
    </message>
    <message>
        <source>The vault in this folder is not encrypted, so it cannot be added.</source>
        <translation>此資料夾中的保險庫未加密，因此無法新增。</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>選取的資料夾中沒有保險庫。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>請選擇現有保險庫所在的資料夾：</translation>
    </message>
    <message>
        <source>The vault in %1 could not be loaded, so it was not added.</source>
        <translation>無法載入 %1 中的保險庫，因此未新增。</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>無法新增此保險庫。錯誤：%1</translation>
    </message>
    <message>
        <source>The version file of the vault in %1 cannot be read.</source>
        <translation>無法讀取 %1 中保險庫的版本檔案。</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>確定要移除選取的保險庫嗎？</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into the vault %1, so it stays in the list:
%2</source>
        <translation>下列檔案的變更無法儲存到保險庫 %1，因此保險庫仍保留在清單中：
%2</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it stays in the list with its changes.</source>
        <translation>無法儲存保險庫 %1，因此它連同其變更仍保留在清單中。</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>選取的項目不是保險庫。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>密碼提示</translation>
    </message>
    <message>
        <source>The application %1 could not be started.</source>
        <translation>無法啟動應用程式 %1。</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - 建立密碼</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>隨身碟上已有保險庫，%1 無法繼續。請將其移除，然後再試一次。</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>隨身碟上已有保險庫。要使用該保險庫嗎？</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>找不到此保險庫的索引檔案。請執行修復！</translation>
    </message>
    <message>
        <source>Enter the password again:</source>
        <translation>請再次輸入密碼：</translation>
    </message>
    <message>
        <source>The vault&apos;s key file cannot be read.</source>
        <translation>無法讀取保險庫的金鑰檔案。</translation>
    </message>
    <message>
        <source>The passwords do not match. Do you want to try again?</source>
        <translation>密碼不相符。要再試一次嗎？</translation>
    </message>
    <message>
        <source>The vault on the flash drive is not encrypted, so it cannot be used.</source>
        <translation>隨身碟上的保險庫未加密，因此無法使用。</translation>
    </message>
    <message>
        <source>The folder on the flash drive is not a complete vault.</source>
        <translation>隨身碟上的資料夾不是完整的保險庫。</translation>
    </message>
    <message>
        <source>The vault on the flash drive is damaged and cannot be opened.</source>
        <translation>隨身碟上的保險庫已損毀，無法開啟。</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>您的密碼不正確。請再試一次。</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>您已超過登入嘗試次數上限（10 次）。必須等待 1 分鐘才能再次登入。</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>讀取檔案系統檔案失敗 (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>隨身碟上的保險庫遺失，要建立新的保險庫嗎？</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be created.</source>
        <translation>無法建立保險庫資料夾 %1。</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation type="vanished">%1 在此版本中無法使用。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>無法載入此保險庫，它可能位於另一台電腦上，或原始保險庫檔案已被手動移除。錯誤：%1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>請稍候，搜尋索引建立完成後再試...</translation>
    </message>
    <message>
        <source>%1 must be started from its USB flash drive.</source>
        <translation>%1 必須從其 USB 隨身碟啟動。</translation>
    </message>
    <message>
        <source>%1 cannot create its private folder for opened files:
%2</source>
        <translation>%1 無法為開啟的檔案建立專用資料夾：
%2</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>已啟用記錄功能。記錄檔將建立於：
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 已在執行中。</translation>
    </message>
    <message>
        <source>A vault from a previous version was detected.
Please check the Brelwick website for upgrade instructions.</source>
        <translation>偵測到舊版的保險庫。
請前往 Brelwick 網站查看升級說明。</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - 使用者授權合約</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使用說明</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>，保險庫保護：%1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation>（已使用 %1%）</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>可用，磁碟總容量</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>使用中的 USB 磁碟機已被移除，%1 無法繼續。按一下「確定」結束 %1</translation>
    </message>
    <message>
        <source>The drive of these opened files was removed, so changes to them can no longer be saved into their vault. Their unencrypted copies are kept here:
%1</source>
        <translation>這些已開啟檔案所在的磁碟機已被移除，因此無法再將其變更儲存到保險庫。其未加密的複本保存在：
%1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>保險庫已損毀！</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>偵測到保險庫損毀。要立即嘗試修復保險庫嗎？</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>立即修復</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>稍後修復</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>移除孤立的檔案</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>保險庫所在的磁碟已滿，應用程式無法再新增檔案。</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部皆是</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>The vault %1 is no longer available, so the batch was stopped before its end.</source>
        <translation>保險庫 %1 已無法使用，因此批次作業在完成前已停止。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so the moved files stay where they were.</source>
        <translation>無法儲存保險庫 %1，因此已移動的檔案仍留在原處。</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>請再試一次</translation>
    </message>
    <message>
        <source>The changes to [%1] are not yet in the vault: they could not be saved into it. The file opens as you left it, and its changes go into the vault with its next save.</source>
        <translation>對 [%1] 的變更尚未存入保險庫：無法將變更儲存到保險庫中。檔案會以您離開時的狀態開啟，其變更會在下次儲存時存入保險庫。</translation>
    </message>
    <message>
        <source>The password could not be changed: %1 Your current password is still in force.</source>
        <translation>無法變更密碼：%1 您目前的密碼仍然有效。</translation>
    </message>
    <message>
        <source>the vault list could not be written.</source>
        <translation>無法寫入保險庫清單。</translation>
    </message>
    <message>
        <source>the password hint could not be stored.</source>
        <translation>無法儲存密碼提示。</translation>
    </message>
    <message>
        <source>the change could not be recorded on the drive.</source>
        <translation>無法在磁碟機上記錄此變更。</translation>
    </message>
    <message>
        <source>Your password has been changed, but the key files of these vaults could not be written: %1. Adding them on another computer still needs your previous password.</source>
        <translation>您的密碼已變更，但無法寫入下列保險庫的金鑰檔案：%1。在其他電腦上新增這些保險庫時，仍需要您先前的密碼。</translation>
    </message>
    <message>
        <source>Its files stay on the drive; Add Existing Vault brings it back.</source>
        <translation>其檔案仍保留在磁碟機上；使用「新增現有保險庫」即可將其重新加入。</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 關於</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. Try again, or quit and lose its latest changes?</source>
        <translation>無法儲存保險庫 %1。要重試，還是結束並遺失其最新的變更？</translation>
    </message>
    <message>
        <source>The list of vaults on this drive does not open these vaults, so they stay closed:
%1</source>
        <translation>此磁碟機上的保險庫清單無法開啟下列保險庫，因此這些保險庫仍保持關閉：
%1</translation>
    </message>
    <message>
        <source>The lock file %1 is not a readable file (it may be a folder or a link, or its permissions forbid reading it). Remove it or repair its permissions, then start %2 again.</source>
        <translation>鎖定檔案 %1 不是可讀取的檔案（它可能是資料夾或連結，或其權限禁止讀取）。請移除它或修復其權限，然後重新啟動 %2。</translation>
    </message>
    <message>
        <source>%1 was started from this drive on the computer &quot;%2&quot; on %3 and has not ended there properly, or still runs there.

Take over? Only do so when %1 no longer runs on &quot;%2&quot;.</source>
        <translation>%1 於 %3 從此磁碟機在電腦「%2」上啟動，但未在該處正常結束，或仍在該處執行。

要接管嗎？僅當 %1 已不在「%2」上執行時才這樣做。</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>接管</translation>
    </message>
    <message>
        <source>The key files of these vaults still could not be written: %1. Adding them on another computer still needs an earlier password until there is room on their drive.</source>
        <translation>以下保險庫的金鑰檔案仍無法寫入：%1。在其所在磁碟機有可用空間之前，在另一台電腦上新增它們仍需要先前的密碼。</translation>
    </message>
    <message>
        <source>[%1] cannot be pasted here: it was copied or cut in a vault with another key. Items not pasted: %2.</source>
        <translation>無法在此貼上 [%1]：它是在使用另一個金鑰的保險庫中複製或剪下的。未貼上的項目：%2 個。</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1]. Files not extracted: %2.</source>
        <translation>解壓縮在 [%1] 停止。未解壓縮的檔案：%2 個。</translation>
    </message>
    <message>
        <source>The files cannot be extracted to [%1]: they need %2, but its disk has only %3 free.</source>
        <translation>無法將檔案解壓縮到 [%1]：需要 %2，但其磁碟只有 %3 可用。</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1] because the disk is full. Files not extracted: %2.</source>
        <translation>磁碟已滿，解壓縮在 [%1] 停止。未解壓縮的檔案：%2 個。</translation>
    </message>
    <message>
        <source>The vault holds another item of the same name in the same folder, so [%1] was not extracted. Items not extracted: %2.</source>
        <translation>保險庫的同一資料夾中有另一個同名項目，因此未解壓縮 [%1]。未解壓縮的項目：%2 個。</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: cannot write %2: %3</source>
        <translation>無法開啟檔案 [%1]：無法寫入 %2：%3</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: %2</source>
        <translation>無法開啟檔案 [%1]：%2</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>正在移動項目...</translation>
    </message>
    <message>
        <source>The drive of the vault %1 was removed, so [%2] was not added. Files not added: %3.</source>
        <translation>保險庫 %1 的磁碟機已被移除，因此 [%2] 未加入。未加入的檔案：%3。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so [%2] was not added. Files not added: %3.</source>
        <translation>無法儲存保險庫 %1，因此 [%2] 未加入。未加入的檔案：%3。</translation>
    </message>
    <message>
        <source>Hidden items in the chosen folders were not added: %1.</source>
        <translation>所選資料夾中的隱藏項目未加入：%1。</translation>
    </message>
    <message>
        <source>Links to folders were not followed: %1.</source>
        <translation>未跟隨指向資料夾的連結：%1。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>無法建立資料夾 %1
錯誤：%2</translation>
    </message>
    <message>
        <source>The new name must not be empty.</source>
        <translation>新名稱不得為空白。</translation>
    </message>
    <message>
        <source>The folder %1 lies inside the vault folder %2. Please choose a folder outside every vault.</source>
        <translation>資料夾 %1 位於保險庫資料夾 %2 中。請選擇不在任何保險庫中的資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 is the settings folder of %2. Please choose another folder.</source>
        <translation>資料夾 %1 是 %2 的設定資料夾。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 holds the settings folder of %2. Please choose another folder.</source>
        <translation>資料夾 %1 包含 %2 的設定資料夾。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.</source>
        <translation>資料夾 %1 包含保險庫資料夾 %2。請選擇不含保險庫的資料夾。</translation>
    </message>
    <message>
        <source>These folders beside your vaults have the names a restore gives its copies, but nothing proves that a restore left them, so they were kept:
%1
Look through them and remove them yourself when you no longer need them.</source>
        <translation>您的保險庫旁邊的這些資料夾帶有還原為其副本所取的名稱，但沒有任何證據顯示它們是還原留下的，因此已保留：
%1
請檢查它們，不再需要時請自行刪除。</translation>
    </message>
    <message>
        <source>These entries of the list of vaults were not opened, and nothing was written for them:
%1</source>
        <translation>保險庫清單中的下列項目未被開啟，也未為其寫入任何內容：
%1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>上移一層資料夾</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Switch between the panes</source>
        <translation>在窗格之間切換</translation>
    </message>
    <message>
        <source>Context menu of the current item</source>
        <translation>目前項目的快顯功能表</translation>
    </message>
    <message>
        <source>a special file (a pipe, a socket or a device)</source>
        <translation>特殊檔案（管道、通訊端或裝置）</translation>
    </message>
    <message>
        <source>a folder that cannot be read</source>
        <translation>無法讀取的資料夾</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>無法儲存的名稱</translation>
    </message>
    <message>
        <source>changed while it was added</source>
        <translation>新增時已變更</translation>
    </message>
    <message>
        <source>%1 of the chosen items were not added. The details name each one and why.</source>
        <translation>所選項目中有 %1 個未新增。詳細資料列出了每一項及其原因。</translation>
    </message>
    <message>
        <source>The file being added: %1</source>
        <translation>正在新增的檔案：%1</translation>
    </message>
    <message>
        <source>Items not added: %1.</source>
        <translation>未新增的項目：%1。</translation>
    </message>
    <message>
        <source>Files opened from your vaults were still open in other programs at the lock. What they saved before is in the vault; what they save now is kept encrypted until you log in.</source>
        <translation>從保險庫開啟的檔案在鎖定時仍在其他程式中開啟。之前儲存的內容已在保險庫中；現在儲存的內容會保持加密，直到您登入。</translation>
    </message>
    <message>
        <source>The lock stopped a synchronization before it ended; what it had copied is kept. Start it again to finish it.</source>
        <translation>鎖定使同步在完成前停止；已複製的內容會保留。請再次啟動同步以完成它。</translation>
    </message>
    <message>
        <source>These files were open in other programs at the lock:
%1</source>
        <translation>鎖定時以下檔案在其他程式中開啟：
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock is now in the vault:
%1</source>
        <translation>鎖定後儲存到這些檔案中的內容現已放入保險庫：
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock could not be put into the vault; it is kept and tried again with the next save and at the next login:
%1</source>
        <translation>鎖定後儲存到這些檔案中的內容未能放入保險庫；內容已保留，將在下次儲存和下次登入時重試：
%1</translation>
    </message>
    <message>
        <source>Your password has been changed, but saves made while the window was locked could not be written again for it; they open with your previous password only.</source>
        <translation>您的密碼已變更，但視窗鎖定期間儲存的內容無法為新密碼重新寫入；它們只能用您先前的密碼開啟。</translation>
    </message>
    <message>
        <source>Another program changed the same files in this vault at the same time. This program&apos;s versions are kept:
%1</source>
        <translation>另一個程式同時變更了此保險庫中的相同檔案。已保留本程式的版本：
%1</translation>
    </message>
    <message>
        <source>The other program&apos;s versions are kept beside them:
%1</source>
        <translation>另一個程式的版本保留在旁邊：
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[選擇語言]</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘記密碼?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>我的保險庫</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>主工具列</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新增保險庫</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>新增隨身碟</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>中斷保險庫連線</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步處理</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>取得線上支援...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>移除資料夾</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>將檔案儲存至</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>新增現有保險庫</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>移至資料夾...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>顯示舊版</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>回到首頁</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>備份資料</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>還原資料</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>選項...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>在 Finder 中顯示</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>備份保險庫</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>密碼不相符</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>密碼提示不可與密碼相同</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>請使用英文字元</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB 隨身碟</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移動項目...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>無法移動</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>正在移動檔案...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>正在複製檔案...</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>封存中的類別名稱無效。</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>建立日期</translation>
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
        <translation>在此新增保險庫</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>在此新增檔案或建立資料夾</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>我的受保護檔案</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>項目名稱重複。</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>正在處理項目...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在複製項目...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有同名的項目。要取代它嗎？</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 是 </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部皆是</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 否 </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移動失敗</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>複製失敗</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>MorVaneLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>回應碼錯誤。</translation>
    </message>
</context>
<context>
    <name>MorvaneLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>使用者登入</translation>
    </message>
    <message>
        <source>Varnel Charger</source>
        <translation>Varnel Charger</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>請輸入您的電子郵件地址：</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>請輸入您的密碼：</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>若要重設密碼，請按一下下方的連結</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>重設密碼</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>您的密碼和電子郵件 ID 不正確，請再試一次。</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>您的密碼或電子郵件空白。請再試一次。</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>無法連線到雲端登入服務，請檢查您的網際網路連線。</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>已超過嘗試次數上限。請等待 1 分鐘後再試一次。</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>您的密碼或電子郵件不正確。請再試一次。</translation>
    </message>
</context>
<context>
    <name>MorvaneRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
    <message>
        <source>Welcome to Brelwick!</source>
        <translation>歡迎使用 Brelwick！</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>使用本產品，您可以用密碼保護珍貴的文件、相片和其他檔案！您也可以使用隨附的備份公用程式備份資料。</translation>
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
        <translation>歡迎使用新裝置精靈。

此精靈將引導您完成設定新的獨立隨身碟的程序。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>請從下方清單中選取 USB 磁碟機 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬體 ID</translation>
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
        <translation>Pellmark 正在下載並複製資料，讓您的 USB 隨身碟可攜帶使用。此程序可能需要數分鐘</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>正在下載安裝檔案</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>正在將資料複製到隨身碟</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>裝置設定成功！

您現在可以關閉此精靈並移除裝置。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - 新增隨身碟</translation>
    </message>
    <message>
        <source>This drive is already in use: it holds the settings of %1. Please choose another drive.</source>
        <translation>此磁碟機已在使用中：其中存有 %1 的設定。請選擇其他磁碟機。</translation>
    </message>
    <message>
        <source>This drive already holds a list of vaults. Please choose another drive.</source>
        <translation>此磁碟機上已有保險庫清單。請選擇其他磁碟機。</translation>
    </message>
    <message>
        <source>This drive already holds a vault. Please choose another drive.</source>
        <translation>此磁碟機上已有保險庫。請選擇其他磁碟機。</translation>
    </message>
    <message>
        <source>This drive cannot be written to. Please choose another drive.</source>
        <translation>無法寫入此磁碟機。請選擇其他磁碟機。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗：%1</translation>
    </message>
    <message>
        <source>%1 cannot be created on the drive.</source>
        <translation>無法在磁碟機上建立 %1。</translation>
    </message>
    <message>
        <source>The setup files could not be read.</source>
        <translation>無法讀取安裝檔案。</translation>
    </message>
    <message>
        <source>Writing %1 failed. The drive may be full.</source>
        <translation>寫入 %1 失敗。磁碟機可能已滿。</translation>
    </message>
    <message>
        <source>The drive could not be prepared: %1</source>
        <translation>無法準備磁碟機：%1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>無法在磁碟機上建立資料夾 %1。</translation>
    </message>
    <message>
        <source>Unable to write vault structure.</source>
        <translation>無法寫入保險庫結構。</translation>
    </message>
    <message>
        <source>The list of vaults could not be written to the drive.</source>
        <translation>無法將保險庫清單寫入磁碟機。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。此程式無法繼續。</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written to the drive.</source>
        <translation>無法將新保險庫的金鑰檔案寫入磁碟機。</translation>
    </message>
    <message>
        <source>This drive already holds a folder %1 that is not the program&apos;s. Please choose another drive.</source>
        <translation>此磁碟機上已有一個不屬於本程式的資料夾 %1。請選擇其他磁碟機。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>逾時</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>應用程式逾時</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>逾時（分鐘）：</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 停用逾時</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>密碼到期</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>到期天數：</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>刪除檔案時確認</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>還原為預設值</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>偏好的加密方法：</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 位元</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 位元</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 位元</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 位元</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>備份選項</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>備份位置</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>應用程式資料</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>我的文件</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>備份保留</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>啟用自動備份保留</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保留的備份數目：</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>掛接選項</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>掛接位置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>啟用此選項後，使用者可以變更個別保險庫的密碼。</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>啟用個別保險庫密碼選項</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>您必須重新啟動應用程式，這些變更才會生效</translation>
    </message>
    <message>
        <source>The settings could not be saved. They apply until the application ends.</source>
        <translation>無法儲存設定。這些設定在應用程式結束前有效。</translation>
    </message>
</context>
<context>
    <name>ProblemReportSender</name>
    <message>
        <source>Sending Report. . .</source>
        <translation>正在傳送報告. . .</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>傳送報告時發生錯誤！
%2 (%1)</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>報告已成功傳送！</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>傳送報告</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Quit and lose the changes</source>
        <translation>結束並放棄變更</translation>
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
        <translation>伺服器的回應大於 %1 位元組</translation>
    </message>
    <message>
        <source>The transfer is too slow: it was ended after %1 seconds</source>
        <translation>傳輸速度太慢：已在 %1 秒後終止</translation>
    </message>
    <message>
        <source>The server did not complete its answer within %1 seconds</source>
        <translation>伺服器未在 %1 秒內完成回應</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source> - User Login</source>
        <translation> - 使用者登入</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;歡迎使用還原精靈。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;此精靈將引導您完成從先前的備份還原目前資料的程序。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>請選擇要從備份檔案還原的位置，然後按一下「下一步」繼續。</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請選取要還原的備份，然後按一下「下一步」繼續。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>時間</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;無法取得選取之備份的加密金鑰。&lt;/p&gt;&lt;p&gt;備份中有一份金鑰複本，但受密碼保護。&lt;/p&gt;&lt;p&gt;請輸入建立備份時使用的密碼，然後按一下「下一步」繼續。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密碼：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您輸入的密碼不正確。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請返回並再試一次。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;按一下「還原」後，選取之保險庫中的所有資料都會被備份中的資料取代。&lt;/p&gt;&lt;p&gt;如需變更，請在繼續之前按一下「上一步」。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;正在還原備份資料。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;沒有其他可用的備份檔案。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;資料已成功還原!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;您現在可以關閉此精靈並存取還原的資料。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - 還原精靈</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>選取要還原的保險庫</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>其他未列出的保險庫</translation>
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
        <translation>%2 中的保險庫「%1」將被取代。</translation>
    </message>
    <message>
        <source>The backup will become a new vault in a folder that you choose.</source>
        <translation>備份將成為您所選資料夾中的新保險庫。</translation>
    </message>
    <message>
        <source>There is no vault that the backup could replace.</source>
        <translation>沒有可由此備份取代的保險庫。</translation>
    </message>
    <message>
        <source>The vault to restore is no longer in the list.</source>
        <translation>要還原的保險庫已不在清單中。</translation>
    </message>
    <message>
        <source>The backup could not be restored.</source>
        <translation>無法還原備份。</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>請選擇要儲存保險庫的資料夾。</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was changed.</source>
        <translation>無法完整複製備份。未進行任何變更。</translation>
    </message>
    <message>
        <source>The backup does not hold a vault that opens with its key. Nothing was changed.</source>
        <translation>備份中沒有能以其金鑰開啟的保險庫。未進行任何變更。</translation>
    </message>
    <message>
        <source>The files of the vault folder could not be carried over. Nothing was changed.</source>
        <translation>無法移轉保險庫資料夾中的檔案。未進行任何變更。</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced. Nothing was changed.</source>
        <translation>無法取代保險庫資料夾。未進行任何變更。</translation>
    </message>
    <message>
        <source>The restored vault could not be opened. Nothing was changed.</source>
        <translation>無法開啟還原後的保險庫。未進行任何變更。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。此程式無法繼續。</translation>
    </message>
    <message>
        <source>The chosen folder does not exist.</source>
        <translation>選擇的資料夾不存在。</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup is damaged: %1 cannot be read. Nothing was changed.</source>
        <translation>備份已損毀：無法讀取 %1。未進行任何變更。</translation>
    </message>
    <message>
        <source>The restore could not be taken back completely. Your previous vault is kept in the folder %1.</source>
        <translation>無法完全撤銷還原。您先前的保險庫保存在資料夾 %1 中。</translation>
    </message>
    <message>
        <source>The restore could not be prepared. Nothing was changed.</source>
        <translation>無法準備還原。未進行任何變更。</translation>
    </message>
    <message>
        <source>Your previous vault did not open again in the folder %1. The backup is still in %2.</source>
        <translation>您先前的保險庫無法在資料夾 %1 中再次開啟。備份仍在 %2 中。</translation>
    </message>
    <message>
        <source>The restore left the folder %1.</source>
        <translation>還原作業留下了資料夾 %1。</translation>
    </message>
    <message>
        <source>&quot;Repair vault&quot; in the vault&apos;s properties or another restore can bring the vault back.</source>
        <translation>保險庫內容中的「修復保險庫」或再次還原可以找回該保險庫。</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced.</source>
        <translation>無法取代保險庫資料夾。</translation>
    </message>
    <message>
        <source>The restored vault could not be opened.</source>
        <translation>無法開啟已還原的保險庫。</translation>
    </message>
    <message>
        <source>The restored vault could not be saved.</source>
        <translation>無法儲存已還原的保險庫。</translation>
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
        <translation>Pellmark - 更新設定</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>您希望多久檢查一次更新？</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每週一次</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>每兩週一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即檢查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>感謝您使用 %1
您目前使用的是 %1 %2。目前沒有可用的更新。
請稍後再試。</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>立即開始同步處理檔案。</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>有 %n 個檔案需要同步處理。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VaultIndexRepair</name>
    <message>
        <source>The vault folder %1 cannot be read; nothing was changed.</source>
        <translation>無法讀取保險庫資料夾 %1；未進行任何變更。</translation>
    </message>
    <message>
        <source>The folder %1 could not be read; nothing was changed.</source>
        <translation>無法讀取資料夾 %1；未進行任何變更。</translation>
    </message>
    <message>
        <source>No content files were found in %1; nothing was changed.</source>
        <translation>在 %1 中找不到內容檔案；未進行任何變更。</translation>
    </message>
    <message>
        <source>The vault key does not match its files</source>
        <translation>保險庫金鑰與其檔案不符</translation>
    </message>
    <message>
        <source>The repaired index could not be saved; the vault&apos;s index files were left as they were.</source>
        <translation>無法儲存修復後的索引；保險庫的索引檔案維持原狀。</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修復已成功完成。</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed.</source>
        <translation>已取消修復；未進行任何變更。</translation>
    </message>
    <message>
        <source>The vault changed while it was being repaired; nothing was changed.</source>
        <translation>修復期間保險庫有所變更；未進行任何變更。</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>開始修復索引檔案</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Items restored from folder indexes: %1
Items restored from content file headers: %2</source>
        <translation>從資料夾索引還原的項目：%1
從內容檔案標頭還原的項目：%2</translation>
    </message>
</context>
<context>
    <name>ZELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>選取目標資料夾：</translation>
    </message>
</context>
<context>
    <name>ZELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>無法開啟檔案以供讀取 %1
錯誤：%2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>無法開啟檔案以供寫入 %1
錯誤：%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>這不是一般檔案。</translation>
    </message>
</context>
<context>
    <name>ZELFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>檔案 %1 不存在</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>檔案 [%1] 無效，無法開啟或解密。檔案可能已損毀、遭到竄改，或屬於其他授權。</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>您可以刪除此檔案參照，或檢查磁碟機是否已連接，然後再試一次。</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>檔案 [%1] 已被鎖定。
請關閉鎖定該檔案的應用程式，然後再試一次。</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>加密檔案不存在。</translation>
    </message>
</context>
<context>
    <name>ZELFileSystem</name>
    <message>
        <source>Invalid current item name.</source>
        <translation>目前的項目名稱無效。</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>密碼不正確。</translation>
    </message>
    <message>
        <source>The list of your vaults could not be read: the file is damaged or incomplete. It has been left unchanged.</source>
        <translation>無法讀取您的保險庫清單：檔案已損毀或不完整。檔案維持不變。</translation>
    </message>
    <message>
        <source>%1: its folder holds the program&apos;s settings</source>
        <translation>%1：其資料夾存放著程式的設定</translation>
    </message>
    <message>
        <source>%1: the same vault as %2 (the same id)</source>
        <translation>%1：與 %2 是同一個保險庫（相同的識別碼）</translation>
    </message>
    <message>
        <source>%1: the same folder as %2</source>
        <translation>%1：與 %2 是同一個資料夾</translation>
    </message>
</context>
<context>
    <name>ZELFileWatcher</name>
    <message>
        <source>%1 was changed in the vault while it was open here (by a synchronization or another program). Both versions are kept: your changes are saved beside it as %2, and further saves of the open file go there.</source>
        <translation>%1 在此處開啟期間已在保險庫中被變更（由同步或其他程式）。兩個版本都會保留：您的變更以 %2 儲存在其旁邊，開啟檔案的後續儲存也會存到那裡。</translation>
    </message>
    <message>
        <source>The vault %1 is not available now: its drive or its folder is gone. The changes to %2 are kept in the working copy %3 and go into the vault with the next save once the vault is back.</source>
        <translation>保險庫 %1 現在無法使用：其磁碟機或資料夾已不在。對 %2 的變更保留在工作複本 %3 中，保險庫恢復後下次儲存時會存入保險庫。</translation>
    </message>
    <message>
        <source>The vault file of the working copy %1 is no longer there; the changes could not be saved into the vault.</source>
        <translation>工作複本 %1 的保險庫檔案已不存在；無法將變更儲存到保險庫。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation type="vanished">無法儲存保險庫 %1。</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into their vaults. The unencrypted copies are kept here:
%1</source>
        <translation>下列檔案的變更無法儲存到其保險庫。其未加密的複本保存在：
%1</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: the vault %2 could not be saved.</source>
        <translation type="vanished">無法將對 %1 的變更儲存到保險庫：無法儲存保險庫 %2。</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: %2</source>
        <translation>無法將對 %1 的變更儲存到保險庫：%2</translation>
    </message>
</context>
<context>
    <name>ZELItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>正在更新資料夾資訊</translation>
    </message>
</context>
<context>
    <name>ZELProblemReport</name>
    <message>
        <source>A problem occured during the execution of this application.</source>
        <translation>此應用程式執行時發生問題。</translation>
    </message>
    <message>
        <source>Please click Ok to report this problem or Cancel to quit.</source>
        <translation>請按一下「確定」回報此問題，或按一下「取消」結束。</translation>
    </message>
    <message>
        <source>If you have this same problem more often and can tell us</source>
        <translation>如果您經常遇到此問題，並能告訴我們</translation>
    </message>
    <message>
        <source>how to reproduce it, please contact %5</source>
        <translation>如何重現它，請聯絡 %5</translation>
    </message>
    <message>
        <source>Please download the latest beta from our download page and verify</source>
        <translation>請從我們的下載頁面下載最新的測試版，並確認</translation>
    </message>
    <message>
        <source>if the problem is still in the latest beta. The download link for</source>
        <translation>問題是否仍然存在。測試版的</translation>
    </message>
    <message>
        <source>beta releases is at the bottom of the download page.</source>
        <translation>下載連結位於下載頁面底部。</translation>
    </message>
    <message>
        <source>Problem data:</source>
        <translation>問題資料：</translation>
    </message>
    <message>
        <source>Filename: %1 (%2)</source>
        <translation>檔案名稱：%1 (%2)</translation>
    </message>
    <message>
        <source>Function: %3 condition %4</source>
        <translation>函式：%3 條件 %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>發生問題</translation>
    </message>
</context>
<context>
    <name>ZELProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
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
        <translation>預估剩餘時間：0.00 分鐘</translation>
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
        <translation>預估剩餘時間：</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>分鐘</numerusform>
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
            <numerusform>小時</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZELPromisedMimeData</name>
    <message>
        <source>The items cannot be handed to the other program: their decrypted copies need %1, but the private folder for them, %2, has only %3 free.</source>
        <translation>無法將這些項目交給另一個程式：其解密副本需要 %1，但存放它們的私人資料夾 %2 只有 %3 可用空間。</translation>
    </message>
</context>
<context>
    <name>ZELSync</name>
    <message>
        <source>Sync failed: the vault %1 is not available, its drive or its folder is gone</source>
        <translation>同步失敗：保險庫 %1 無法使用，其磁碟機或資料夾已不在</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>同步處理失敗：%1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在開始...</translation>
    </message>
    <message>
        <source>Sync failed: the vault is not open</source>
        <translation>同步處理失敗：保險庫未開啟</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>未定義同步處理對象。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Skipped %1: the folder holds the vault or lies inside it</source>
        <translation>已略過 %1：該資料夾包含保險庫或位於保險庫內</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>讀取同步處理狀態檔案失敗</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>同步處理失敗：同步處理對象不存在</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <source>Skipped %1: the path leads outside the synchronized folder</source>
        <translation>已略過 %1：該路徑指向同步處理資料夾之外</translation>
    </message>
    <message>
        <source>Skipped %1: a folder of that name is in the vault</source>
        <translation>已略過 %1：保險庫中有同名的資料夾</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>寫入同步處理狀態檔案失敗</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read (error %2).</source>
        <translation>無法讀取保險庫資料夾 %1（錯誤 %2）。</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on a disk</source>
        <translation>已略過 %1：該名稱無法在磁碟上使用</translation>
    </message>
    <message>
        <source>Not synchronized, the names differ only in letter case: %1</source>
        <translation>未同步處理，這些名稱只有大小寫不同：%1</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on this disk</source>
        <translation>已略過 %1：該名稱無法在此磁碟上使用</translation>
    </message>
    <message>
        <source>Skipped %1: its modification time is not valid</source>
        <translation>已略過 %1：其修改時間無效</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be stored in a vault</source>
        <translation>已略過 %1：該名稱無法儲存在保險庫中</translation>
    </message>
    <message>
        <source>Skipped %1: it changed on both sides and could not be renamed</source>
        <translation>已略過 %1：兩邊都已變更，且無法重新命名</translation>
    </message>
    <message>
        <source>Changed on both sides: the disk&apos;s version of %1 is kept as %2</source>
        <translation>兩邊都已變更：%1 的磁碟版本已保留為 %2</translation>
    </message>
    <message>
        <source>Changed on both sides: the vault&apos;s version of %1 is kept as %2</source>
        <translation>兩邊都已變更：%1 的保險庫版本已保留為 %2</translation>
    </message>
    <message>
        <source>The last synchronization was not completed: nothing is deleted this time, missing files are copied again</source>
        <translation>上次的同步處理未完成：這次不會刪除任何項目，將重新複製遺失的檔案</translation>
    </message>
    <message>
        <source>Skipped, larger than 4 GiB, which this disk cannot hold: %1</source>
        <translation>已略過，檔案大於 4 GiB，此磁碟無法容納：%1</translation>
    </message>
    <message>
        <source>Sync failed: the files copied to the disk could not be written</source>
        <translation>同步處理失敗：無法寫入複製到磁碟的檔案</translation>
    </message>
    <message>
        <source>Sync failed: the vault could not be saved</source>
        <translation>同步處理失敗：無法儲存保險庫</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>正在 %1 上開始同步：%2 與 %3</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>正在 %1 上開始掃描：%2 與 %3</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>將 %1 從保險庫複製到磁碟：%2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>將 %1 從磁碟複製到保險庫：%2</translation>
    </message>
    <message>
        <source>Skipped, links are not followed: %1</source>
        <translation>已略過，不追蹤連結：%1</translation>
    </message>
    <message>
        <source>Skipped %1: the folder cannot be read</source>
        <translation>已略過 %1：無法讀取該資料夾</translation>
    </message>
    <message>
        <source>Skipped %1: it is not a regular file or folder</source>
        <translation>已略過 %1：它不是一般檔案或資料夾</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied</source>
        <translation>已略過 %1：複製時已變更</translation>
    </message>
    <message>
        <source>Skipped %1: its content in the vault is damaged or missing</source>
        <translation>已略過 %1：其在保險庫中的內容已損毀或遺失</translation>
    </message>
    <message>
        <source>Skipped %1: it cannot be read (%2)</source>
        <translation>已略過 %1：無法讀取 (%2)</translation>
    </message>
    <message>
        <source>Skipped %1: it or its folder was removed from the disk during the run</source>
        <translation>已略過 %1：執行期間它或其資料夾已從磁碟中移除</translation>
    </message>
</context>
<context>
    <name>ZELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>同步處理</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>同步處理進度：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同步處理</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>正在同步處理保險庫 %1/%2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>沒有同步處理任何項目</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同步處理已成功完成。</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修復已成功完成。</translation>
    </message>
    <message>
        <source>Synchronization finished with errors. See the log for details.</source>
        <translation>同步處理已完成，但發生錯誤。詳細資訊請參閱記錄檔。</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 確認刪除檔案</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>下列檔案將永久刪除。要繼續嗎？
如果繼續，將無法復原此檔案。

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>不要刪除</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>記住我的選擇，不要再詢問</translation>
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
        <translation>正在檢查更新... 請稍候</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新設定</translation>
    </message>
</context>
<context>
    <name>ZELUpdateDownload</name>
    <message>
        <source>Downloading the update...              </source>
        <translation>正在下載更新...              </translation>
    </message>
    <message>
        <source>there is no private temporary folder</source>
        <translation>沒有專用的暫存資料夾</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>不是有效的檔名</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>只接受 https 位址：%1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>無法儲存檔案 %1：%2。</translation>
    </message>
    <message>
        <source>the signature is too large</source>
        <translation>簽章過大</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>重新導向次數過多</translation>
    </message>
    <message>
        <source>Redirect to an address that is not https refused: %1</source>
        <translation>已拒絕重新導向至非 https 位址：%1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 %2</source>
        <translation>非預期的回應 %1 %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗：%1</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>下載簽章失敗。</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>安裝失敗。</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>應用程式更新失敗。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>應用程式現在將套用更新並重新啟動。</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>更新程式設定權限失敗。</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>更新程式啟動失敗。</translation>
    </message>
    <message>
        <source>The update offers version %1, which is older than the running version %2. It is not installed.</source>
        <translation>此更新提供的版本 %1 比正在執行的版本 %2 更舊，將不會安裝。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
</context>
<context>
    <name>ZelFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>資料夾名稱：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>檔案總數：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>總儲存空間：</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>完整路徑：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ZelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>保險庫版本：</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>加密類型：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>檔案總數：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>總儲存空間：</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>完整實體路徑：</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>設定保險庫密碼</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>修復保險庫</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步處理</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同步處理對象：</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>本機資料夾</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>保險庫資料夾</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步處理</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>The folder %1 cannot be synchronised with this vault: it holds the vault&apos;s own files or lies among them.</source>
        <translation>資料夾 %1 無法與此保險庫同步處理：它包含保險庫本身的檔案，或位於這些檔案之中。</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>請選擇要同步處理的資料夾：</translation>
    </message>
    <message>
        <source>The vault&apos;s key could not be confirmed on its index file. The vault password was not set.</source>
        <translation>無法透過索引檔案確認保險庫的金鑰。未設定保險庫密碼。</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>請輸入用來加密金鑰的新密碼：</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>請再試一次並輸入密碼</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be read. The vault password was not set.</source>
        <translation>無法讀取保險庫的金鑰檔案。未設定保險庫密碼。</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be written. The vault password was not set.</source>
        <translation>無法寫入保險庫的金鑰檔案。未設定保險庫密碼。</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>要將保險庫升級到最新版本嗎？</translation>
    </message>
    <message>
        <source>The vault could not be upgraded; it keeps its format.</source>
        <translation>無法升級保險庫；保險庫保留原有格式。</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修復進度</translation>
    </message>
</context>
<context>
    <name>morvane_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>使用者授權合約</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>請仔細閱讀下列授權合約</translation>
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
&lt;p&gt;&lt;b&gt;BRELWICK 使用者授權合約（暫定文本）&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;本暫定合約暫代發行者日後提供的最終授權條款。本合約係您與 Brelwick（以下稱「軟體」）發行者之間，就本磁碟機上之軟體複本所訂立的合約。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 使用。&lt;/b&gt;您可以在連接了載有本軟體之磁碟機的任何電腦上使用本軟體，將您自己的檔案保存在加密的保險庫中。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. 您的資料。&lt;/b&gt;本軟體使用您的密碼加密您的檔案。沒有密碼，任何人（包括發行者）都無法復原您的檔案。請妥善保管密碼，並備份您的保險庫。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. 限制。&lt;/b&gt;您不得出售、出租或再授權本軟體，亦不得移除其聲明。&lt;/p&gt;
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
&lt;p&gt;&lt;b&gt;4. 更新與網路使用。&lt;/b&gt;本軟體可能會檢查更新，且僅在您同意時傳送問題報告。您的密碼和金鑰絕不會被傳送。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. 不提供保證。&lt;/b&gt;在法律允許的範圍內，本軟體係依「現狀」提供，不附帶任何形式的保證。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. 責任限制。&lt;/b&gt;在法律允許的範圍內，發行者對因使用本軟體所造成的任何資料遺失或其他損害概不負責。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;7. 隱私權。&lt;/b&gt;發行者如何處理個人資料，請參閱其隱私權聲明。&lt;/p&gt;
&lt;p&gt;勾選下方的核取方塊，即表示您確認已閱讀並同意本合約。&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>我已閱讀並同意授權合約及</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>隱私權聲明</translation>
    </message>
</context>
<context>
    <name>morvane_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>資料保護</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>保護檔案的 4 種方式</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>將檔案拖放到主畫面上</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>將檔案複製並貼上到主畫面上</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>按一下「新增檔案」按鈕以瀏覽並新增檔案</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>使用「備份資料」防止資料遺失</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不要再顯示</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
</TS>
