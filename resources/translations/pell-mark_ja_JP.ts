<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>privacy statement</source>
        <translation>プライバシーに関する声明</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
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
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>現在のパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>新しいパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>新しいパスワードを再入力してください:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (省略可)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;パスワードを思い出す手がかりとして、ここにヒントを入力できます。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;自分では思い出せる程度に分かりやすく、しかし他人には&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;パスワードを推測できない程度にあいまいな語句を選んでください。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(例: パスワードが「SilverHarbour」なら、ヒントは「ボート」など。)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>パスワードの強度:</translation>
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
        <translation>6 文字を超える長さにする</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使う</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英字を使う</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>記号を使う (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>このファイルを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>今後このメッセージを表示しない。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?</source>
        <translation>このフォルダーを削除してもよろしいですか?</translation>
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
        <translation>パスワードの作成</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>パスワードを作成してください:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>パスワードを確認してください:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (省略可)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;パスワードを思い出す手がかりとして、ここにヒントを入力できます。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;自分では思い出せる程度に分かりやすく、しかし他人には&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;パスワードを推測できない程度にあいまいな語句を選んでください。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(例: パスワードが「SilverHarbour」なら、ヒントは「ボート」など。)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>パスワードの強度:</translation>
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
        <translation>6 文字を超える長さにする</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使う</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英字を使う</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>記号を使う (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>デバイスに空き領域がありません</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスク クォータを超えました</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み取り専用のファイル システムです</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>操作は許可されていません</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやフォルダーはありません</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>入出力エラーです</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ファイルは既に存在します</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>別のデバイスへは移動できません</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>リモート サーバーへの接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>https のアドレスのみ使用できます: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 のパスワードの有効期限が来ました。セキュリティを最高レベルに保つため、パスワードは定期的に変更することをお勧めします。今すぐ変更しますか?</translation>
    </message>
    <message>
        <source>This app is running on a Ravelin device and is in read-only mode.</source>
        <translation>このアプリは Ravelin デバイス上で実行されているため、読み取り専用モードです。</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>ここにはファイルを追加できません。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 暗号化するファイルの選択</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>ファイル名 %1 には、一部のプラットフォームで使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 には既に次の名前のファイルがあります: &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;。既存のファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>選択したファイルを暗号化できません。USB フラッシュ ドライブのファイル システムの制限か、ドライブの空き容量不足が原因の可能性があります。</translation>
    </message>
    <message>
        <source>This app is running on an Varnel Charger and is in read-only mode.</source>
        <translation>このアプリは Varnel Charger 上で実行されているため、読み取り専用モードです。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>ファイルをコピーしています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>項目をコピーしています...</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>この場所には同じ名前のファイルが既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>保管庫 %1 を保存できませんでした。</translation>
    </message>
    <message>
        <source>Waiting for another program that is saving the vault %1 ...</source>
        <translation>ボールト %1 を保存している別のプログラムを待っています ...</translation>
    </message>
    <message>
        <source>Waiting for the vault %1 to finish saving ...</source>
        <translation>ボールト %1 の保存が終わるのを待っています ...</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>新しいフォルダーの名前を入力してください:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>フォルダー &apos;%1&apos; を作成できませんでした</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>ここにはフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>フォルダー名 %1 には、一部のプラットフォームで使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>指定した名前のフォルダーは既に存在します。別のフォルダー名を指定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>新しい名前を入力してください:                                        </translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>ファイルの拡張子が変更されます。名前を変更してもよろしいですか?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>指定した名前の項目は既に存在します。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>保管庫 %1 の一部のファイルを %2 から削除できませんでした。</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>保管庫 [%1] を削除しようとしています。この保管庫内のすべてのファイルも削除されます。続行しますか?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>選択した項目を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>選択したフォルダーを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>選択した項目はフォルダーではありません。</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - ファイル削除の確認</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>ファイルの取り出し先フォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>ファイル名 %1 には、一部のプラットフォームで使用できない文字が含まれているため、コピーできません。</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 は選択した項目の一部を取り出せません。</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 は指定したパスにフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>このフォルダーには既にファイル &apos;%1&apos; があります。既存のファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>復号しています...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>ファイル参照の削除</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>選択したファイルを次の場所に取り出しました: [%1]</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>保管庫フォルダーが存在しません</translation>
    </message>
    <message>
        <source>the backup folder could not be written</source>
        <translation>バックアップ フォルダーに書き込めませんでした</translation>
    </message>
    <message>
        <source>a file could not be copied (the backup disk may be full)</source>
        <translation>ファイルをコピーできませんでした (バックアップ先のディスクがいっぱいの可能性があります)</translation>
    </message>
    <message>
        <source>no random data was available for the backup header</source>
        <translation>バックアップ ヘッダー用の乱数データを取得できませんでした</translation>
    </message>
    <message>
        <source>the backup folder exists already</source>
        <translation>バックアップ フォルダーは既に存在します</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>保管庫にデータがないため、バックアップするものがありません。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>保管庫 %1 は存在しません。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it was not backed up.</source>
        <translation>保管庫 %1 を保存できなかったため、バックアップしませんでした。</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed: %2.</source>
        <translation>保管庫 %1 のバックアップに失敗しました: %2。</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>バックアップしています...</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>コピー中に保管庫が変更されました</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>バックアップが正常に完了しました。</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>バックアップ先にバックアップ ファイルがありません</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved.</source>
        <translation>保管庫の一覧を保存できませんでした。</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>同期するファイルの一覧を取得しています...</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - オプション</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - フォルダーのプロパティ</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 保管庫のプロパティ</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>アプリケーションはファイルの名前を変更できません</translation>
    </message>
    <message>
        <source>A file or folder cannot be copied or moved onto itself or into itself.</source>
        <translation>ファイルやフォルダーを、それ自身の上やそれ自身の中にコピーまたは移動することはできません。</translation>
    </message>
    <message>
        <source>This vault is unlocked with the cloud account, which is not available in this version.</source>
        <translation>この保管庫はクラウド アカウントでロック解除されますが、このバージョンでは利用できません。</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>この保管庫のパスワードが正しくありません。もう一度試しますか?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> はい </translation>
    </message>
    <message>
        <source> No </source>
        <translation> いいえ </translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>この保管庫を読み込めませんでした。別のコンピューター上にあるか、元の保管庫ファイルが手動で削除された可能性があります。</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>保管庫の読み込み</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>保管庫の場所にはアクセスできますが、保管庫を読み込めませんでした。保管庫の修復を試みますか?</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: its name or the name of a folder or vault above it cannot be used on this computer.</source>
        <translation>ファイル [%1] を開けません: その名前、またはその上位のフォルダーや保管庫の名前は、このコンピューターでは使用できません。</translation>
    </message>
    <message>
        <source>The folder for the working copy of [%1] cannot be created.</source>
        <translation>[%1] の作業コピー用フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>このファイルは既に開かれているか、使用中です。</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>このファイルをロックしているアプリケーションを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>ファイル [%1] は無効なため、開くことも復号することもできません。破損しているか、改ざんされているか、別のライセンスのファイルです。</translation>
    </message>
    <message>
        <source>Do you want to delete it from your vault?</source>
        <translation>保管庫から削除しますか?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened.</source>
        <translation>ドキュメント [%1] を開けませんでした。</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>ドキュメント [%1] を開く既定のアプリケーションが指定されていません</translation>
    </message>
    <message>
        <source>Choose application...</source>
        <translation>アプリケーションの選択...</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>アプリケーション ファイル (*.desktop)</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - パスワードの変更</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>入力した現在のパスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The password of the vault %1 could not be changed: its key file could not be written. Its current password is still in force.</source>
        <translation>保管庫 %1 のパスワードを変更できませんでした: キー ファイルを書き込めませんでした。現在のパスワードが引き続き有効です。</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>新しい保管庫の場所を選択してください:</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault. A vault name must not be empty or contain the character &quot;|&quot;.</source>
        <translation>名前 &quot;%1&quot; は保管庫に使用できません。保管庫の名前は空にできず、文字 &quot;|&quot; を含めることもできません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>指定した名前の保管庫は既に存在します。別の保管庫名を指定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The folder %1 already contains a vault. Please choose another folder.</source>
        <translation>フォルダー %1 には既に保管庫があります。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>保管庫の構造を書き込めません。このプログラムを続行できません。</translation>
    </message>
    <message>
        <source>The new vault could not be written to %1, so it was not created.</source>
        <translation>新しい保管庫を %1 に書き込めなかったため、作成しませんでした。</translation>
    </message>
    <message>
        <source>The vault in %1 is damaged: its version file cannot be read.</source>
        <translation>%1 の保管庫は破損しています: バージョン ファイルを読み取れません。</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - 指定した名前の保管庫は既に存在します。別の保管庫名を指定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.</source>
        <translation> - 同じ名前の保管庫が既に存在します。</translation>
    </message>
    <message>
        <source> - This vault name cannot be used on this computer.</source>
        <translation> - この保管庫名はこのコンピューターでは使用できません。</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>新しい名前を入力してください</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault.</source>
        <translation>名前 &quot;%1&quot; は保管庫に使用できません。</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>保管庫のロックを解除するパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>もう一度パスワードを入力してください</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read, so the vault cannot be added.</source>
        <translation>この保管庫のキー ファイルを読み取れないため、保管庫を追加できません。</translation>
    </message>
    <message>
        <source>The vault in this folder is not encrypted, so it cannot be added.</source>
        <translation>このフォルダーの保管庫は暗号化されていないため、追加できません。</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>選択したフォルダーには保管庫がありません。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>既存の保管庫のフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The vault in %1 could not be loaded, so it was not added.</source>
        <translation>%1 の保管庫を読み込めなかったため、追加しませんでした。</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>この保管庫を追加できません。エラー: %1</translation>
    </message>
    <message>
        <source>The version file of the vault in %1 cannot be read.</source>
        <translation>%1 の保管庫のバージョン ファイルを読み取れません。</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>選択した保管庫を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into the vault %1, so it stays in the list:
%2</source>
        <translation>次のファイルの変更を保管庫 %1 に保存できなかったため、保管庫は一覧に残ります:
%2</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it stays in the list with its changes.</source>
        <translation>保管庫 %1 を保存できなかったため、変更を保持したまま一覧に残ります。</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>選択した項目は保管庫ではありません。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>パスワードのヒント</translation>
    </message>
    <message>
        <source>The application %1 could not be started.</source>
        <translation>アプリケーション %1 を起動できませんでした。</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - パスワードの作成</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>フラッシュ ドライブに既に保管庫があるため、%1 を続行できません。保管庫を取り除いてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>フラッシュ ドライブに既に保管庫があります。その保管庫を使用しますか?</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>この保管庫のインデックス ファイルが見つかりません。修復を実行してください。</translation>
    </message>
    <message>
        <source>Enter the password again:</source>
        <translation>パスワードをもう一度入力してください:</translation>
    </message>
    <message>
        <source>The vault&apos;s key file cannot be read.</source>
        <translation>保管庫のキー ファイルを読み取れません。</translation>
    </message>
    <message>
        <source>The passwords do not match. Do you want to try again?</source>
        <translation>パスワードが一致しません。もう一度試しますか?</translation>
    </message>
    <message>
        <source>The vault on the flash drive is not encrypted, so it cannot be used.</source>
        <translation>フラッシュ ドライブ上の保管庫は暗号化されていないため、使用できません。</translation>
    </message>
    <message>
        <source>The folder on the flash drive is not a complete vault.</source>
        <translation>フラッシュ ドライブ上のフォルダーは完全な保管庫ではありません。</translation>
    </message>
    <message>
        <source>The vault on the flash drive is damaged and cannot be opened.</source>
        <translation>フラッシュ ドライブ上の保管庫は破損しているため、開けません。</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>ログイン試行回数の上限 (10 回) を超えました。1 分待ってから、もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>ファイル システム ファイルの読み取りに失敗しました (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>フラッシュ ドライブ上の保管庫が見つかりません。新しい保管庫を作成しますか?</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be created.</source>
        <translation>保管庫フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation type="vanished">%1 はこのバージョンでは利用できません。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>この保管庫を読み込めませんでした。別のコンピューター上にあるか、元の保管庫ファイルが手動で削除された可能性があります。エラー: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>検索インデックスの作成が終わるまでお待ちください...</translation>
    </message>
    <message>
        <source>%1 must be started from its USB flash drive.</source>
        <translation>%1 はその USB フラッシュ ドライブから起動する必要があります。</translation>
    </message>
    <message>
        <source>%1 cannot create its private folder for opened files:
%2</source>
        <translation>%1 は、開いたファイル用の専用フォルダーを作成できません:
%2</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>ログが有効になりました。ログ ファイルは次の場所に作成されます:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 は既に実行中です。</translation>
    </message>
    <message>
        <source>A vault from a previous version was detected.
Please check the Brelwick website for upgrade instructions.</source>
        <translation>以前のバージョンの保管庫が見つかりました。
アップグレードの手順については Brelwick の Web サイトをご覧ください。</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - 使用許諾契約書</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使い方</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>、保管庫の保護: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% 使用中)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>空き / 合計</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>使用中の USB ドライブが取り外されたため、%1 を続行できません。[OK] をクリックすると %1 を終了します</translation>
    </message>
    <message>
        <source>The drive of these opened files was removed, so changes to them can no longer be saved into their vault. Their unencrypted copies are kept here:
%1</source>
        <translation>開いていたファイルのドライブが取り外されたため、それらの変更を保管庫に保存できなくなりました。暗号化されていないコピーは次の場所に保管されています:
%1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>保管庫が破損しています!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>保管庫の破損が見つかりました。今すぐ保管庫を修復しますか?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>今すぐ修復</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>後で修復</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>孤立したファイルを削除</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化しています...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>保管庫のディスクがいっぱいのため、アプリケーションはこれ以上ファイルを追加できません。</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>The vault %1 is no longer available, so the batch was stopped before its end.</source>
        <translation>保管庫 %1 を使用できなくなったため、一括処理を途中で停止しました。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so the moved files stay where they were.</source>
        <translation>保管庫 %1 を保存できなかったため、移動したファイルは元の場所に残っています。</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>もう一度お試しください</translation>
    </message>
    <message>
        <source>The changes to [%1] are not yet in the vault: they could not be saved into it. The file opens as you left it, and its changes go into the vault with its next save.</source>
        <translation>[%1] の変更はまだ保管庫に反映されていません: 保管庫に保存できませんでした。ファイルは前回の状態のまま開き、変更は次回の保存時に保管庫に保存されます。</translation>
    </message>
    <message>
        <source>The password could not be changed: %1 Your current password is still in force.</source>
        <translation>パスワードを変更できませんでした: %1 現在のパスワードが引き続き有効です。</translation>
    </message>
    <message>
        <source>the vault list could not be written.</source>
        <translation>保管庫の一覧を書き込めませんでした。</translation>
    </message>
    <message>
        <source>the password hint could not be stored.</source>
        <translation>パスワードのヒントを保存できませんでした。</translation>
    </message>
    <message>
        <source>the change could not be recorded on the drive.</source>
        <translation>変更をドライブに記録できませんでした。</translation>
    </message>
    <message>
        <source>Your password has been changed, but the key files of these vaults could not be written: %1. Adding them on another computer still needs your previous password.</source>
        <translation>パスワードは変更されましたが、次の保管庫のキー ファイルを書き込めませんでした: %1。これらの保管庫を別のコンピューターで追加するには、引き続き以前のパスワードが必要です。</translation>
    </message>
    <message>
        <source>Its files stay on the drive; Add Existing Vault brings it back.</source>
        <translation>保管庫のファイルはドライブに残っています。[既存の保管庫の追加] で元に戻せます。</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - バージョン情報</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. Try again, or quit and lose its latest changes?</source>
        <translation>保管庫 %1 を保存できませんでした。再試行しますか? それとも、最新の変更を破棄して終了しますか?</translation>
    </message>
    <message>
        <source>The list of vaults on this drive does not open these vaults, so they stay closed:
%1</source>
        <translation>このドライブの保管庫の一覧ではこれらの保管庫を開けないため、保管庫は閉じたままです:
%1</translation>
    </message>
    <message>
        <source>The lock file %1 is not a readable file (it may be a folder or a link, or its permissions forbid reading it). Remove it or repair its permissions, then start %2 again.</source>
        <translation>ロックファイル %1 は読み取り可能なファイルではありません（フォルダーまたはリンクであるか、アクセス権により読み取りが禁止されています）。削除するかアクセス権を修復してから、%2 をもう一度起動してください。</translation>
    </message>
    <message>
        <source>%1 was started from this drive on the computer &quot;%2&quot; on %3 and has not ended there properly, or still runs there.

Take over? Only do so when %1 no longer runs on &quot;%2&quot;.</source>
        <translation>%1 はこのドライブからコンピューター「%2」で %3 に起動され、そこで正しく終了していないか、まだ実行中です。

引き継ぎますか？ %1 が「%2」で実行されていない場合にのみ引き継いでください。</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>引き継ぐ</translation>
    </message>
    <message>
        <source>The key files of these vaults still could not be written: %1. Adding them on another computer still needs an earlier password until there is room on their drive.</source>
        <translation>次の保管庫のキー ファイルはまだ書き込めませんでした: %1。ドライブに空きができるまで、これらの保管庫を別のコンピューターで追加するには以前のパスワードが必要です。</translation>
    </message>
    <message>
        <source>[%1] cannot be pasted here: it was copied or cut in a vault with another key. Items not pasted: %2.</source>
        <translation>[%1] はここに貼り付けできません: 別のキーを持つボールトでコピーまたは切り取りされました。貼り付けられなかった項目: %2。</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1]. Files not extracted: %2.</source>
        <translation>[%1] で展開が停止しました。展開されなかったファイル: %2。</translation>
    </message>
    <message>
        <source>The files cannot be extracted to [%1]: they need %2, but its disk has only %3 free.</source>
        <translation>ファイルを [%1] に展開できません: %2 が必要ですが、そのディスクの空き容量は %3 しかありません。</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1] because the disk is full. Files not extracted: %2.</source>
        <translation>ディスクがいっぱいのため、[%1] で展開が停止しました。展開されなかったファイル: %2。</translation>
    </message>
    <message>
        <source>The vault holds another item of the same name in the same folder, so [%1] was not extracted. Items not extracted: %2.</source>
        <translation>保管庫の同じフォルダーに同じ名前の別の項目があるため、[%1] は展開されませんでした。展開されなかった項目: %2。</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: cannot write %2: %3</source>
        <translation>ファイル [%1] を開けません: %2 に書き込めません: %3</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: %2</source>
        <translation>ファイル [%1] を開けません: %2</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>項目を移動しています...</translation>
    </message>
    <message>
        <source>The drive of the vault %1 was removed, so [%2] was not added. Files not added: %3.</source>
        <translation>保管庫 %1 のドライブが取り外されたため、[%2] は追加されませんでした。追加されなかったファイル: %3。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so [%2] was not added. Files not added: %3.</source>
        <translation>保管庫 %1 を保存できなかったため、[%2] は追加されませんでした。追加されなかったファイル: %3。</translation>
    </message>
    <message>
        <source>Hidden items in the chosen folders were not added: %1.</source>
        <translation>選択したフォルダー内の隠し項目は追加されませんでした: %1。</translation>
    </message>
    <message>
        <source>Links to folders were not followed: %1.</source>
        <translation>フォルダーへのリンクはたどりませんでした: %1。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>フォルダー %1 を作成できません
エラー: %2</translation>
    </message>
    <message>
        <source>The new name must not be empty.</source>
        <translation>新しい名前を空にすることはできません。</translation>
    </message>
    <message>
        <source>The folder %1 lies inside the vault folder %2. Please choose a folder outside every vault.</source>
        <translation>フォルダー %1 は金庫フォルダー %2 の中にあります。どの金庫にも含まれないフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The folder %1 is the settings folder of %2. Please choose another folder.</source>
        <translation>フォルダー %1 は %2 の設定フォルダーです。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The folder %1 holds the settings folder of %2. Please choose another folder.</source>
        <translation>フォルダー %1 には %2 の設定フォルダーがあります。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.</source>
        <translation>フォルダー %1 には金庫フォルダー %2 があります。金庫を含まないフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>These folders beside your vaults have the names a restore gives its copies, but nothing proves that a restore left them, so they were kept:
%1
Look through them and remove them yourself when you no longer need them.</source>
        <translation>保管庫の隣にあるこれらのフォルダーには、復元がコピーに付ける名前が付いていますが、復元が残したものである証拠がないため、保持されました:
%1
内容を確認し、不要になったらご自身で削除してください。</translation>
    </message>
    <message>
        <source>These entries of the list of vaults were not opened, and nothing was written for them:
%1</source>
        <translation>保管庫の一覧の次の項目は開かれず、これらのためには何も書き込まれていません:
%1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボード ショートカット</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>1 つ上のフォルダー</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>最新の情報に更新</translation>
    </message>
    <message>
        <source>Switch between the panes</source>
        <translation>ペインを切り替える</translation>
    </message>
    <message>
        <source>Context menu of the current item</source>
        <translation>現在の項目のコンテキスト メニュー</translation>
    </message>
    <message>
        <source>a special file (a pipe, a socket or a device)</source>
        <translation>特殊ファイル (パイプ、ソケット、デバイス)</translation>
    </message>
    <message>
        <source>a folder that cannot be read</source>
        <translation>読み取れないフォルダー</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>保存できない名前</translation>
    </message>
    <message>
        <source>changed while it was added</source>
        <translation>追加中に変更されました</translation>
    </message>
    <message>
        <source>%1 of the chosen items were not added. The details name each one and why.</source>
        <translation>選択した項目のうち %1 個は追加されませんでした。詳細にそれぞれの項目と理由が示されています。</translation>
    </message>
    <message>
        <source>The file being added: %1</source>
        <translation>追加するファイル: %1</translation>
    </message>
    <message>
        <source>Items not added: %1.</source>
        <translation>追加されなかった項目: %1。</translation>
    </message>
    <message>
        <source>Files opened from your vaults were still open in other programs at the lock. What they saved before is in the vault; what they save now is kept encrypted until you log in.</source>
        <translation>ボールトから開いたファイルが、ロック時にまだ他のプログラムで開かれていました。それまでに保存された内容はボールトにあります。今後保存される内容は、ログインするまで暗号化して保持されます。</translation>
    </message>
    <message>
        <source>The lock stopped a synchronization before it ended; what it had copied is kept. Start it again to finish it.</source>
        <translation>ロックにより同期が終了前に停止しました。すでにコピーされた内容は保持されます。完了するには、もう一度同期を開始してください。</translation>
    </message>
    <message>
        <source>These files were open in other programs at the lock:
%1</source>
        <translation>次のファイルはロック時に他のプログラムで開かれていました:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock is now in the vault:
%1</source>
        <translation>ロック後にこれらのファイルに保存された内容は、ボールトに取り込まれました:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock could not be put into the vault; it is kept and tried again with the next save and at the next login:
%1</source>
        <translation>ロック後にこれらのファイルに保存された内容は、ボールトに取り込めませんでした。内容は保持され、次回の保存時と次回のログイン時に再試行されます:
%1</translation>
    </message>
    <message>
        <source>Your password has been changed, but saves made while the window was locked could not be written again for it; they open with your previous password only.</source>
        <translation>パスワードは変更されましたが、ウィンドウのロック中に保存された内容を新しいパスワード用に書き直せませんでした。以前のパスワードでのみ開けます。</translation>
    </message>
    <message>
        <source>Another program changed the same files in this vault at the same time. This program&apos;s versions are kept:
%1</source>
        <translation>別のプログラムが同時にこのボールト内の同じファイルを変更しました。このプログラムの版が保持されています:
%1</translation>
    </message>
    <message>
        <source>The other program&apos;s versions are kept beside them:
%1</source>
        <translation>もう一方のプログラムの版は、その隣に保持されています:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[言語を選択]</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>パスワードをお忘れですか?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>マイ保管庫</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>マイコンピュータ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>ログオフ</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>メイン ツールバー</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>ファイルの追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新しい保管庫</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>新しいフラッシュ ドライブ</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>保管庫の切断</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>List</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>オンライン サポート...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>フォルダーの削除</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>ファイルの取り出し</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>既存の保管庫の追加</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>フォルダーへ移動...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>以前のバージョンを表示</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>ホームへ移動</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>データのバックアップ</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>データの復元</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Finder で表示</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>保管庫のバックアップ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>パスワードのヒントにパスワードと同じ文字列は使用できません</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>半角英数字を使用してください</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB フラッシュ ドライブ</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>項目を移動しています...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>移動できません</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>ファイルを移動しています...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>ファイルをコピーしています...</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>アーカイブ内のクラス名が無効です。</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>ここに保管庫を追加</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>ここにファイルを追加するか、フォルダーを作成します</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>保護されたファイル</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>項目名が重複しています。</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>項目を処理しています...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>項目をコピーしています...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>この場所には同じ名前の項目が既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> はい </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <source> No </source>
        <translation> いいえ </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移動に失敗しました</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>コピーに失敗しました</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>MorVaneLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>応答コードが正しくありません。</translation>
    </message>
</context>
<context>
    <name>MorvaneLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>ユーザー ログイン</translation>
    </message>
    <message>
        <source>Varnel Charger</source>
        <translation>Varnel Charger</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>メール アドレスを入力してください:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>パスワードを入力してください:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>パスワードをリセットするには、下のリンクをクリックしてください</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>パスワードのリセット</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>パスワードまたはメール アドレスが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>パスワードまたはメール アドレスが入力されていません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>クラウド ログイン サービスに接続できません。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>試行回数の上限を超えました。1 分待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>パスワードまたはメール アドレスが正しくありません。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>MorvaneRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Welcome to Brelwick!</source>
        <translation>Brelwick へようこそ!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>この製品を使うと、大切なドキュメントや写真などのファイルをパスワードで保護できます。付属のバックアップ ユーティリティでデータをバックアップすることもできます。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>新しいデバイスのウィザードへようこそ。

このウィザードでは、スタンドアロンで使う新しいフラッシュ ドライブの構成手順を説明します。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>下の一覧から USB ドライブを選択してください </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ハードウェア ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Pellmark is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Pellmark は USB フラッシュ ドライブをポータブルにするため、データをダウンロードしてコピーしています。この処理には数分かかる場合があります</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>セットアップ ファイルをダウンロードしています</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>フラッシュ ドライブにデータをコピーしています</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>デバイスの構成が完了しました!

このウィザードを閉じて、デバイスを取り外すことができます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - 新しいフラッシュ ドライブ</translation>
    </message>
    <message>
        <source>This drive is already in use: it holds the settings of %1. Please choose another drive.</source>
        <translation>このドライブは既に使用されています: %1 の設定が保存されています。別のドライブを選択してください。</translation>
    </message>
    <message>
        <source>This drive already holds a list of vaults. Please choose another drive.</source>
        <translation>このドライブには既に保管庫の一覧があります。別のドライブを選択してください。</translation>
    </message>
    <message>
        <source>This drive already holds a vault. Please choose another drive.</source>
        <translation>このドライブには既に保管庫があります。別のドライブを選択してください。</translation>
    </message>
    <message>
        <source>This drive cannot be written to. Please choose another drive.</source>
        <translation>このドライブには書き込めません。別のドライブを選択してください。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗しました: %1</translation>
    </message>
    <message>
        <source>%1 cannot be created on the drive.</source>
        <translation>%1 をドライブ上に作成できません。</translation>
    </message>
    <message>
        <source>The setup files could not be read.</source>
        <translation>セットアップ ファイルを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Writing %1 failed. The drive may be full.</source>
        <translation>%1 の書き込みに失敗しました。ドライブがいっぱいの可能性があります。</translation>
    </message>
    <message>
        <source>The drive could not be prepared: %1</source>
        <translation>ドライブを準備できませんでした: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>フォルダー %1 をドライブ上に作成できません。</translation>
    </message>
    <message>
        <source>Unable to write vault structure.</source>
        <translation>保管庫の構造を書き込めません。</translation>
    </message>
    <message>
        <source>The list of vaults could not be written to the drive.</source>
        <translation>保管庫の一覧をドライブに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>保管庫の構造を書き込めません。このプログラムを続行できません。</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written to the drive.</source>
        <translation>新しい保管庫のキー ファイルをドライブに書き込めませんでした。</translation>
    </message>
    <message>
        <source>This drive already holds a folder %1 that is not the program&apos;s. Please choose another drive.</source>
        <translation>このドライブには、プログラムのものではないフォルダー %1 が既にあります。別のドライブを選択してください。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>アプリケーションのタイムアウト</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>タイムアウト (分):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = タイムアウトしない</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>パスワードの有効期限</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>有効期限 (日):</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>ファイル削除の確認</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>優先する暗号化方式:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 ビット</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 ビット</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 ビット</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 ビット</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>バックアップ オプション</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>バックアップ先</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>アプリケーション データ</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>マイ ドキュメント</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>バックアップの保持</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>バックアップを自動的に整理する</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保持するバックアップの数:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>マウント オプション</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>マウント先</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>このオプションを有効にすると、保管庫ごとにパスワードを変更できます。</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>保管庫ごとのパスワードを有効にする</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>この変更を有効にするには、アプリケーションを再起動する必要があります</translation>
    </message>
    <message>
        <source>The settings could not be saved. They apply until the application ends.</source>
        <translation>設定を保存できませんでした。設定はアプリケーションを終了するまで有効です。</translation>
    </message>
</context>
<context>
    <name>ProblemReportSender</name>
    <message>
        <source>Sending Report. . .</source>
        <translation>レポートを送信しています. . .</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>レポートの送信中にエラーが発生しました。
%2 (%1)</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>レポートを送信しました。</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>レポートの送信</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Quit and lose the changes</source>
        <translation>変更を破棄して終了</translation>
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
        <translation>サーバーの応答が %1 バイトを超えています</translation>
    </message>
    <message>
        <source>The transfer is too slow: it was ended after %1 seconds</source>
        <translation>転送が遅すぎます: %1 秒後に終了しました</translation>
    </message>
    <message>
        <source>The server did not complete its answer within %1 seconds</source>
        <translation>サーバーの応答が %1 秒以内に完了しませんでした</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source> - User Login</source>
        <translation> - ユーザー ログイン</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;復元ウィザードへようこそ。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;このウィザードでは、以前のバックアップから現在のデータを復元する手順を説明します。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>バックアップ ファイルから復元する場所を選択し、[次へ] をクリックしてください。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;復元するバックアップを選択し、[次へ] をクリックしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>経過日数</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;選択したバックアップの暗号化キーがありません。&lt;/p&gt;&lt;p&gt;キーのコピーはバックアップ内にありますが、パスワードで保護されています。&lt;/p&gt;&lt;p&gt;バックアップ作成時に使用していたパスワードを入力し、[次へ] をクリックしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;パスワード:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;入力したパスワードが正しくありません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;前に戻って、もう一度お試しください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[復元] をクリックすると、選択した保管庫のすべてのデータがバックアップのデータに置き換えられます。&lt;/p&gt;&lt;p&gt;変更が必要な場合は、続行する前に [戻る] をクリックしてください。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;バックアップ データを復元しています。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ほかに利用できるバックアップ ファイルはありません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;データが正常に復元されました!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;このウィザードを閉じて、復元したデータにアクセスできます。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - 復元ウィザード</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>復元する保管庫を選択してください</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>一覧にないその他の保管庫</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; in %2 will be replaced.</source>
        <translation>%2 の保管庫 &quot;%1&quot; が置き換えられます。</translation>
    </message>
    <message>
        <source>The backup will become a new vault in a folder that you choose.</source>
        <translation>バックアップは、選択したフォルダー内の新しい保管庫になります。</translation>
    </message>
    <message>
        <source>There is no vault that the backup could replace.</source>
        <translation>バックアップで置き換えられる保管庫がありません。</translation>
    </message>
    <message>
        <source>The vault to restore is no longer in the list.</source>
        <translation>復元する保管庫が一覧にありません。</translation>
    </message>
    <message>
        <source>The backup could not be restored.</source>
        <translation>バックアップを復元できませんでした。</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>保管庫を保存するフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was changed.</source>
        <translation>バックアップを完全にコピーできませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>The backup does not hold a vault that opens with its key. Nothing was changed.</source>
        <translation>バックアップに、そのキーで開ける保管庫がありません。何も変更されていません。</translation>
    </message>
    <message>
        <source>The files of the vault folder could not be carried over. Nothing was changed.</source>
        <translation>保管庫フォルダーのファイルを引き継げませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced. Nothing was changed.</source>
        <translation>保管庫フォルダーを置き換えられませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>The restored vault could not be opened. Nothing was changed.</source>
        <translation>復元した保管庫を開けませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>保管庫の構造を書き込めません。このプログラムを続行できません。</translation>
    </message>
    <message>
        <source>The chosen folder does not exist.</source>
        <translation>選択したフォルダーは存在しません。</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup is damaged: %1 cannot be read. Nothing was changed.</source>
        <translation>バックアップが破損しています: %1 を読み取れません。何も変更されていません。</translation>
    </message>
    <message>
        <source>The restore could not be taken back completely. Your previous vault is kept in the folder %1.</source>
        <translation>復元を完全に取り消すことができませんでした。以前の保管庫はフォルダー %1 に保存されています。</translation>
    </message>
    <message>
        <source>The restore could not be prepared. Nothing was changed.</source>
        <translation>復元の準備ができませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>Your previous vault did not open again in the folder %1. The backup is still in %2.</source>
        <translation>以前の保管庫はフォルダー %1 で再び開けませんでした。バックアップは引き続き %2 にあります。</translation>
    </message>
    <message>
        <source>The restore left the folder %1.</source>
        <translation>復元によりフォルダー %1 が残されました。</translation>
    </message>
    <message>
        <source>&quot;Repair vault&quot; in the vault&apos;s properties or another restore can bring the vault back.</source>
        <translation>保管庫のプロパティの「保管庫の修復」または別の復元で、保管庫を元に戻せます。</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced.</source>
        <translation>保管庫フォルダーを置き換えられませんでした。</translation>
    </message>
    <message>
        <source>The restored vault could not be opened.</source>
        <translation>復元した保管庫を開けませんでした。</translation>
    </message>
    <message>
        <source>The restored vault could not be saved.</source>
        <translation>復元した保管庫を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Pellmark - New Version Available</source>
        <translation>Pellmark - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>Pellmark - 更新の設定</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>更新を確認する頻度を選択してください。</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>週 1 回</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>2 週間に 1 回</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>月 1 回</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>確認しない</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>今すぐ更新を確認する</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1 をご利用いただきありがとうございます
お使いの %1 のバージョンは %2 です。現在利用できる更新はありません。
後でもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>今すぐファイルを同期します。</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>同期するファイルが %n 個あります。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VaultIndexRepair</name>
    <message>
        <source>The vault folder %1 cannot be read; nothing was changed.</source>
        <translation>保管庫フォルダー %1 を読み取れません。何も変更されていません。</translation>
    </message>
    <message>
        <source>The folder %1 could not be read; nothing was changed.</source>
        <translation>フォルダー %1 を読み取れませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>No content files were found in %1; nothing was changed.</source>
        <translation>%1 にコンテンツ ファイルが見つかりませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>The vault key does not match its files</source>
        <translation>保管庫のキーがファイルと一致しません</translation>
    </message>
    <message>
        <source>The repaired index could not be saved; the vault&apos;s index files were left as they were.</source>
        <translation>修復したインデックスを保存できませんでした。保管庫のインデックス ファイルは元のままです。</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修復が正常に完了しました。</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed.</source>
        <translation>修復をキャンセルしました。何も変更されていません。</translation>
    </message>
    <message>
        <source>The vault changed while it was being repaired; nothing was changed.</source>
        <translation>修復中に保管庫が変更されました。何も変更されていません。</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>インデックスファイルの修復を開始します</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Items restored from folder indexes: %1
Items restored from content file headers: %2</source>
        <translation>フォルダーのインデックスから復元された項目: %1
コンテンツファイルのヘッダーから復元された項目: %2</translation>
    </message>
</context>
<context>
    <name>ZELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>移動先のフォルダーを選択してください:</translation>
    </message>
</context>
<context>
    <name>ZELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>読み取り用にファイルを開けません %1
エラー: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>書き込み用にファイルを開けません %1
エラー: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
</context>
<context>
    <name>ZELFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>ファイル %1 は存在しません</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>ファイル [%1] は無効なため、開くことも復号することもできません。破損しているか、改ざんされているか、別のライセンスのファイルです。</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>ファイル参照を削除するか、ドライブが接続されているかを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>ファイル [%1] はロックされています。
このファイルをロックしているアプリケーションを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>暗号化されたファイルが存在しません。</translation>
    </message>
</context>
<context>
    <name>ZELFileSystem</name>
    <message>
        <source>Invalid current item name.</source>
        <translation>現在の項目名が無効です。</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>パスワードが正しくありません。</translation>
    </message>
    <message>
        <source>The list of your vaults could not be read: the file is damaged or incomplete. It has been left unchanged.</source>
        <translation>保管庫の一覧を読み取れませんでした: ファイルが破損しているか不完全です。ファイルは変更されていません。</translation>
    </message>
    <message>
        <source>%1: its folder holds the program&apos;s settings</source>
        <translation>%1: そのフォルダーにはプログラムの設定があります</translation>
    </message>
    <message>
        <source>%1: the same vault as %2 (the same id)</source>
        <translation>%1: %2 と同じ保管庫です (同じ ID)</translation>
    </message>
    <message>
        <source>%1: the same folder as %2</source>
        <translation>%1: %2 と同じフォルダーです</translation>
    </message>
</context>
<context>
    <name>ZELFileWatcher</name>
    <message>
        <source>%1 was changed in the vault while it was open here (by a synchronization or another program). Both versions are kept: your changes are saved beside it as %2, and further saves of the open file go there.</source>
        <translation>%1 は、ここで開いている間に保管庫内で変更されました (同期または別のプログラムによる)。両方のバージョンが保持されます: あなたの変更はその隣に %2 として保存され、開いているファイルの以降の保存はそちらに入ります。</translation>
    </message>
    <message>
        <source>The vault %1 is not available now: its drive or its folder is gone. The changes to %2 are kept in the working copy %3 and go into the vault with the next save once the vault is back.</source>
        <translation>保管庫 %1 は現在使用できません: ドライブまたはフォルダーがなくなっています。%2 への変更は作業コピー %3 に保持され、保管庫が戻った後の次回の保存で保管庫に入ります。</translation>
    </message>
    <message>
        <source>The vault file of the working copy %1 is no longer there; the changes could not be saved into the vault.</source>
        <translation>作業コピー %1 の保管庫ファイルが見つからないため、変更を保管庫に保存できませんでした。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation type="vanished">保管庫 %1 を保存できませんでした。</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into their vaults. The unencrypted copies are kept here:
%1</source>
        <translation>次のファイルの変更を保管庫に保存できませんでした。暗号化されていないコピーは次の場所に保管されています:
%1</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: the vault %2 could not be saved.</source>
        <translation type="vanished">%1 の変更をボールトに保存できませんでした: ボールト %2 を保存できませんでした。</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: %2</source>
        <translation>%1 の変更をボールトに保存できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>ZELItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>フォルダー情報を更新しています</translation>
    </message>
</context>
<context>
    <name>ZELProblemReport</name>
    <message>
        <source>A problem occured during the execution of this application.</source>
        <translation>このアプリケーションの実行中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Please click Ok to report this problem or Cancel to quit.</source>
        <translation>この問題を報告するには [OK] を、終了するには [キャンセル] をクリックしてください。</translation>
    </message>
    <message>
        <source>If you have this same problem more often and can tell us</source>
        <translation>同じ問題が頻繁に起こり、その再現手順を</translation>
    </message>
    <message>
        <source>how to reproduce it, please contact %5</source>
        <translation>お知らせいただける場合は、%5 までご連絡ください</translation>
    </message>
    <message>
        <source>Please download the latest beta from our download page and verify</source>
        <translation>ダウンロードページから最新のベータ版をダウンロードし、</translation>
    </message>
    <message>
        <source>if the problem is still in the latest beta. The download link for</source>
        <translation>問題がまだ起こるかどうかを確認してください。ベータ版の</translation>
    </message>
    <message>
        <source>beta releases is at the bottom of the download page.</source>
        <translation>ダウンロードリンクはダウンロードページの下部にあります。</translation>
    </message>
    <message>
        <source>Problem data:</source>
        <translation>問題のデータ:</translation>
    </message>
    <message>
        <source>Filename: %1 (%2)</source>
        <translation>ファイル名: %1 (%2)</translation>
    </message>
    <message>
        <source>Function: %3 condition %4</source>
        <translation>関数: %3 条件 %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>問題が発生しました</translation>
    </message>
</context>
<context>
    <name>ZELProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化しています...</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>残り時間の目安: 0.00 分</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>残り時間の目安:</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>分</numerusform>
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
            <numerusform>時間</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZELPromisedMimeData</name>
    <message>
        <source>The items cannot be handed to the other program: their decrypted copies need %1, but the private folder for them, %2, has only %3 free.</source>
        <translation>項目を他のプログラムに渡せません。復号したコピーには %1 が必要ですが、そのための専用フォルダー %2 の空き容量は %3 しかありません。</translation>
    </message>
</context>
<context>
    <name>ZELSync</name>
    <message>
        <source>Sync failed: the vault %1 is not available, its drive or its folder is gone</source>
        <translation>同期に失敗しました: 保管庫 %1 は使用できません。ドライブまたはフォルダーがなくなっています</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>同期に失敗しました: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>開始しています...</translation>
    </message>
    <message>
        <source>Sync failed: the vault is not open</source>
        <translation>同期に失敗しました: 保管庫が開かれていません</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>同期先が設定されていません。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Skipped %1: the folder holds the vault or lies inside it</source>
        <translation>%1 をスキップしました: このフォルダーは保管庫を含んでいるか、保管庫の中にあります</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>同期状態ファイルを読み取れませんでした</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>同期に失敗しました: 同期先が存在しません</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Skipped %1: the path leads outside the synchronized folder</source>
        <translation>%1 をスキップしました: このパスは同期フォルダーの外を指しています</translation>
    </message>
    <message>
        <source>Skipped %1: a folder of that name is in the vault</source>
        <translation>%1 をスキップしました: 保管庫内に同じ名前のフォルダーがあります</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>同期状態ファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read (error %2).</source>
        <translation>保管庫フォルダー %1 を読み取れません (エラー %2)。</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on a disk</source>
        <translation>%1 をスキップしました: この名前はディスク上では使用できません</translation>
    </message>
    <message>
        <source>Not synchronized, the names differ only in letter case: %1</source>
        <translation>同期しませんでした。大文字と小文字だけが異なる名前があります: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on this disk</source>
        <translation>%1 をスキップしました: この名前はこのディスクでは使用できません</translation>
    </message>
    <message>
        <source>Skipped %1: its modification time is not valid</source>
        <translation>%1 をスキップしました: 更新日時が無効です</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be stored in a vault</source>
        <translation>%1 をスキップしました: この名前は保管庫に保存できません</translation>
    </message>
    <message>
        <source>Skipped %1: it changed on both sides and could not be renamed</source>
        <translation>%1 をスキップしました: 両側で変更されていて、名前を変更できませんでした</translation>
    </message>
    <message>
        <source>Changed on both sides: the disk&apos;s version of %1 is kept as %2</source>
        <translation>両側で変更されました: %1 のディスク側のバージョンを %2 として保持しています</translation>
    </message>
    <message>
        <source>Changed on both sides: the vault&apos;s version of %1 is kept as %2</source>
        <translation>両側で変更されました: %1 の保管庫側のバージョンを %2 として保持しています</translation>
    </message>
    <message>
        <source>The last synchronization was not completed: nothing is deleted this time, missing files are copied again</source>
        <translation>前回の同期は完了しませんでした: 今回は何も削除せず、見つからないファイルを再度コピーします</translation>
    </message>
    <message>
        <source>Skipped, larger than 4 GiB, which this disk cannot hold: %1</source>
        <translation>スキップしました。4 GiB を超えるため、このディスクには保存できません: %1</translation>
    </message>
    <message>
        <source>Sync failed: the files copied to the disk could not be written</source>
        <translation>同期に失敗しました: ディスクにコピーしたファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>Sync failed: the vault could not be saved</source>
        <translation>同期に失敗しました: 保管庫を保存できませんでした</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>%1 で同期を開始します: %2 と %3</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>%1 でスキャンを開始します: %2 と %3</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>%1 を保管庫からディスクへコピー: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>%1 をディスクから保管庫へコピー: %2</translation>
    </message>
    <message>
        <source>Skipped, links are not followed: %1</source>
        <translation>スキップしました。リンクはたどりません: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the folder cannot be read</source>
        <translation>%1 をスキップしました: フォルダーを読み取れません</translation>
    </message>
    <message>
        <source>Skipped %1: it is not a regular file or folder</source>
        <translation>%1 をスキップしました: 通常のファイルでもフォルダーでもありません</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied</source>
        <translation>%1 をスキップしました: コピー中に変更されました</translation>
    </message>
    <message>
        <source>Skipped %1: its content in the vault is damaged or missing</source>
        <translation>%1 をスキップしました: 保管庫内の内容が破損しているか、見つかりません</translation>
    </message>
    <message>
        <source>Skipped %1: it cannot be read (%2)</source>
        <translation>%1 をスキップしました: 読み取れません (%2)</translation>
    </message>
    <message>
        <source>Skipped %1: it or its folder was removed from the disk during the run</source>
        <translation>%1 をスキップしました: 実行中にそれまたはそのフォルダーがディスクから削除されました</translation>
    </message>
</context>
<context>
    <name>ZELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>同期の進行状況:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同期</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>保管庫を同期しています (%1/%2)</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>同期された項目はありません</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同期が正常に完了しました。</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修復が正常に完了しました。</translation>
    </message>
    <message>
        <source>Synchronization finished with errors. See the log for details.</source>
        <translation>同期は完了しましたが、エラーがありました。詳細はログを参照してください。</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - ファイル削除の確認</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>下記のファイルは完全に削除されます。続行しますか?
続行すると、このファイルは復元できなくなります。

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>削除しない</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>選択を記憶して今後確認しない</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>ZELUpdateCheck</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>更新を確認しています... しばらくお待ちください</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新の設定</translation>
    </message>
</context>
<context>
    <name>ZELUpdateDownload</name>
    <message>
        <source>Downloading the update...              </source>
        <translation>更新をダウンロードしています...              </translation>
    </message>
    <message>
        <source>there is no private temporary folder</source>
        <translation>専用の一時フォルダーがありません</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>有効なファイル名ではありません</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>https のアドレスのみ使用できます: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>ファイル %1 を保存できません: %2。</translation>
    </message>
    <message>
        <source>the signature is too large</source>
        <translation>署名が大きすぎます</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>リダイレクトが多すぎます</translation>
    </message>
    <message>
        <source>Redirect to an address that is not https refused: %1</source>
        <translation>https ではないアドレスへのリダイレクトを拒否しました: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 %2</source>
        <translation>予期しない応答 %1 %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗しました: %1</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>署名のダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>インストールに失敗しました。</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>アプリケーションを更新できませんでした。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>アプリケーションは更新を適用して再起動します。</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>アップデーターが権限を設定できませんでした。</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>アップデーターを起動できませんでした。</translation>
    </message>
    <message>
        <source>The update offers version %1, which is older than the running version %2. It is not installed.</source>
        <translation>アップデートはバージョン %1 を提供していますが、これは実行中のバージョン %2 より古いため、インストールされません。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
</context>
<context>
    <name>ZelFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>フォルダー名:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>ファイルの総数:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>使用領域の合計:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>フル パス:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ZelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>保管庫のバージョン:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>暗号化の種類:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>ファイルの総数:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>使用領域の合計:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>物理パス:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>保管庫のパスワードを設定</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>保管庫の修復</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同期先:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>ローカル フォルダー</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>保管庫フォルダー</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The folder %1 cannot be synchronised with this vault: it holds the vault&apos;s own files or lies among them.</source>
        <translation>フォルダー %1 はこの保管庫と同期できません: 保管庫自身のファイルを含んでいるか、その中にあります。</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>同期するフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The vault&apos;s key could not be confirmed on its index file. The vault password was not set.</source>
        <translation>保管庫のキーをインデックス ファイルで確認できませんでした。保管庫のパスワードは設定されていません。</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>キーを暗号化する新しいパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>もう一度パスワードを入力してください</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be read. The vault password was not set.</source>
        <translation>保管庫のキー ファイルを読み取れませんでした。保管庫のパスワードは設定されていません。</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be written. The vault password was not set.</source>
        <translation>保管庫のキー ファイルを書き込めませんでした。保管庫のパスワードは設定されていません。</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>保管庫を最新のバージョンにアップグレードしますか?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded; it keeps its format.</source>
        <translation>保管庫をアップグレードできませんでした。形式は変更されていません。</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修復の進行状況</translation>
    </message>
</context>
<context>
    <name>morvane_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>使用許諾契約書</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>以下の使用許諾契約書をよくお読みください</translation>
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
&lt;p&gt;&lt;b&gt;BRELWICK 使用許諾契約書 (暫定版)&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;この暫定版の契約書は、発行元が提供する最終的な使用許諾条件に代わるものです。本契約は、このドライブ上の Brelwick (以下「本ソフトウェア」) の複製について、お客様と本ソフトウェアの発行元との間で締結されるものです。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 使用&lt;/b&gt; お客様は、本ソフトウェアを格納したドライブを接続した任意のコンピューターで、ご自身のファイルを暗号化された保管庫に保管するために本ソフトウェアを使用できます。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. お客様のデータ&lt;/b&gt; 本ソフトウェアは、お客様のパスワードでファイルを暗号化します。パスワードがなければ、発行元を含め誰もお客様のファイルを復元できません。パスワードは安全に保管し、保管庫のバックアップを取っておいてください。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. 制限&lt;/b&gt; お客様は、本ソフトウェアを販売、貸与、再使用許諾すること、および本ソフトウェアの表示を削除することはできません。&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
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
&lt;p&gt;&lt;b&gt;4. 更新とネットワークの使用&lt;/b&gt; 本ソフトウェアは更新を確認することがあり、お客様が同意した場合に限り問題レポートを送信することがあります。お客様のパスワードとキーが送信されることはありません。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. 無保証&lt;/b&gt; 本ソフトウェアは、法律で認められる範囲において、いかなる種類の保証もなく「現状のまま」提供されます。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. 責任の制限&lt;/b&gt; 法律で認められる範囲において、発行元は本ソフトウェアの使用により生じたデータの損失その他の損害について責任を負いません。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;7. プライバシー&lt;/b&gt; 発行元による個人情報の取り扱いについては、発行元のプライバシーに関する声明に記載されています。&lt;/p&gt;
&lt;p&gt;下のチェック ボックスをオンにすると、本契約を読み、同意したものとみなされます。&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>次の内容を読み、同意します: 使用許諾契約書および </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>プライバシーに関する声明</translation>
    </message>
</context>
<context>
    <name>morvane_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>データの保護</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>ファイルを保護する 4 つの方法</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>ファイルをメイン画面にドラッグ アンド ドロップする</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>ファイルをコピーしてメイン画面に貼り付ける</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>[ファイルの追加] ボタンをクリックして、ファイルを参照して追加する</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>[データのバックアップ] でデータを損失から守る</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
</TS>
