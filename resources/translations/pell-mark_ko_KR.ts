<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>privacy statement</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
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
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>현재 비밀번호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>새 비밀번호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>새 비밀번호를 다시 입력하십시오:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>비밀번호 힌트: (선택 사항)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;비밀번호를 기억하는 데 도움이 되도록 여기에 비밀번호 힌트를 입력할 수 있습니다.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;본인은 떠올릴 수 있을 만큼 분명하지만, 다른 사람은&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;비밀번호를 짐작할 수 없을 만큼 모호한 단어나 문구를 고르십시오.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(예: 비밀번호가 &amp;quot;SilverHarbour&amp;quot;라면 힌트는 &amp;quot;배&amp;quot;로 할 수 있습니다.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>비밀번호 강도:</translation>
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
        <translation>6자보다 길게 사용</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자 사용</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 영문자 사용</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자 사용 (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>이 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>이 질문을 다시 묻지 않습니다.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?</source>
        <translation>이 폴더를 삭제하시겠습니까?</translation>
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
        <translation>비밀번호 만들기</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>비밀번호를 만드십시오:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>비밀번호를 확인하십시오:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>비밀번호 힌트: (선택 사항)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;비밀번호를 기억하는 데 도움이 되도록 여기에 비밀번호 힌트를 입력할 수 있습니다.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;본인은 떠올릴 수 있을 만큼 분명하지만, 다른 사람은&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;비밀번호를 짐작할 수 없을 만큼 모호한 단어나 문구를 고르십시오.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(예: 비밀번호가 &amp;quot;SilverHarbour&amp;quot;라면 힌트는 &amp;quot;배&amp;quot;로 할 수 있습니다.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>비밀번호 강도:</translation>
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
        <translation>6자보다 길게 사용</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자 사용</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 영문자 사용</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자 사용 (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>장치에 남은 공간이 없습니다</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>디스크 할당량을 초과했습니다</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>읽기 전용 파일 시스템입니다</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>권한이 거부되었습니다</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>허용되지 않는 작업입니다</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>파일 이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>그런 파일이나 폴더가 없습니다</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>입출력 오류입니다</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>다른 장치로 이동할 수 없습니다</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>폴더가 아닙니다</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>폴더입니다</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>열린 파일이 너무 많습니다</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>원격 서버 연결 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>https 주소만 사용할 수 있습니다: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 비밀번호의 유효 기간이 되었습니다. 최고 수준의 보안을 유지하려면 비밀번호를 자주 변경하는 것이 좋습니다. 지금 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>This app is running on a Ravelin device and is in read-only mode.</source>
        <translation>이 앱은 Ravelin 장치에서 실행 중이므로 읽기 전용 모드입니다.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>여기에는 파일을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 암호화할 파일 선택</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>파일 이름 %1에 일부 플랫폼에서 사용할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1에 이미 다음 이름의 파일이 있습니다: &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. 기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>선택한 파일을 암호화할 수 없습니다. USB 플래시 드라이브 파일 시스템의 제한 때문이거나 드라이브가 가득 찼을 수 있습니다.</translation>
    </message>
    <message>
        <source>This app is running on an Varnel Charger and is in read-only mode.</source>
        <translation>이 앱은 Varnel Charger에서 실행 중이므로 읽기 전용 모드입니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>파일 복사 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>항목 복사 중...</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>이 위치에 같은 이름의 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>금고 %1을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Waiting for another program that is saving the vault %1 ...</source>
        <translation>볼트 %1을(를) 저장 중인 다른 프로그램을 기다리는 중 ...</translation>
    </message>
    <message>
        <source>Waiting for the vault %1 to finish saving ...</source>
        <translation>볼트 %1의 저장이 끝나기를 기다리는 중 ...</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>새 폴더의 이름을 입력하십시오:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>&apos;%1&apos; 폴더를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>여기에는 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>폴더 이름 %1에 일부 플랫폼에서 사용할 수 없는 문자가 포함되어 있습니다.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>지정한 이름의 폴더가 이미 있습니다. 다른 폴더 이름을 지정한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>새 이름을 입력하십시오:                                        </translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>파일 확장명이 변경됩니다. 이름을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>지정한 이름의 항목이 이미 있습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>금고 %1의 일부 파일을 %2에서 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>[%1] 금고를 삭제하려고 합니다. 이 금고 안의 모든 파일도 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>선택한 폴더를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>선택한 항목은 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 파일 삭제 확인</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>파일을 내보낼 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>파일 이름 %1에 일부 플랫폼에서 사용할 수 없는 문자가 포함되어 있어 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1에서 선택한 항목 중 일부를 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1에서 지정한 경로에 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>폴더에 이미 &apos;%1&apos; 파일이 있습니다. 기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>복호화 중...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>파일 참조 삭제</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>선택한 파일을 다음 위치로 내보냈습니다: [%1]</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>금고 폴더가 없습니다</translation>
    </message>
    <message>
        <source>the backup folder could not be written</source>
        <translation>백업 폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>a file could not be copied (the backup disk may be full)</source>
        <translation>파일을 복사할 수 없습니다 (백업 디스크가 가득 찼을 수 있습니다)</translation>
    </message>
    <message>
        <source>no random data was available for the backup header</source>
        <translation>백업 헤더에 사용할 임의 데이터를 얻을 수 없습니다</translation>
    </message>
    <message>
        <source>the backup folder exists already</source>
        <translation>백업 폴더가 이미 있습니다</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>오류 %1</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>금고에 데이터가 없으므로 백업할 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>금고 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it was not backed up.</source>
        <translation>금고 %1을(를) 저장할 수 없어 백업하지 않았습니다.</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed: %2.</source>
        <translation>금고 %1의 백업에 실패했습니다: %2.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>백업 중...</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>복사하는 동안 금고가 변경되었습니다</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>백업 위치에 백업 파일이 없습니다</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved.</source>
        <translation>금고 목록을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>동기화할 파일 목록을 가져오는 중...</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 옵션</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - 폴더 속성</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 금고 속성</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>응용 프로그램에서 파일 이름을 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>A file or folder cannot be copied or moved onto itself or into itself.</source>
        <translation>파일이나 폴더를 자기 자신 위나 자기 자신 안으로 복사하거나 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>This vault is unlocked with the cloud account, which is not available in this version.</source>
        <translation>이 금고는 클라우드 계정으로 잠금 해제되지만, 이 버전에서는 클라우드 계정을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>이 금고의 비밀번호가 올바르지 않습니다. 다시 시도하시겠습니까?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 예 </translation>
    </message>
    <message>
        <source> No </source>
        <translation> 아니요 </translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>이 금고를 불러올 수 없습니다. 다른 컴퓨터에 있거나 원래 금고 파일이 수동으로 제거되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>금고 불러오기</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>금고 위치에는 접근할 수 있지만 금고를 불러올 수 없습니다. 금고 복구를 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: its name or the name of a folder or vault above it cannot be used on this computer.</source>
        <translation>[%1] 파일을 열 수 없습니다: 파일 이름이나 상위 폴더 또는 금고의 이름을 이 컴퓨터에서 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder for the working copy of [%1] cannot be created.</source>
        <translation>[%1]의 작업 사본을 위한 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>이 파일은 이미 열려 있거나 사용 중입니다.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>이 파일을 잠그고 있는 응용 프로그램을 닫은 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>[%1] 파일이 잘못되어 열거나 복호화할 수 없습니다. 파일이 손상되었거나 변조되었거나 다른 라이선스에 속한 파일입니다.</translation>
    </message>
    <message>
        <source>Do you want to delete it from your vault?</source>
        <translation>금고에서 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened.</source>
        <translation>[%1] 문서를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>[%1] 문서를 열 기본 응용 프로그램이 지정되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Choose application...</source>
        <translation>응용 프로그램 선택...</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>응용 프로그램 파일 (*.desktop)</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - 비밀번호 변경</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>입력한 현재 비밀번호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The password of the vault %1 could not be changed: its key file could not be written. Its current password is still in force.</source>
        <translation>금고 %1의 비밀번호를 변경할 수 없습니다: 키 파일을 쓸 수 없습니다. 현재 비밀번호가 계속 적용됩니다.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>새 금고의 위치를 선택하십시오:</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault. A vault name must not be empty or contain the character &quot;|&quot;.</source>
        <translation>&quot;%1&quot;은(는) 금고 이름으로 사용할 수 없습니다. 금고 이름은 비어 있거나 &quot;|&quot; 문자를 포함할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>지정한 이름의 금고가 이미 있습니다. 다른 금고 이름을 지정한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The folder %1 already contains a vault. Please choose another folder.</source>
        <translation>%1 폴더에 이미 금고가 있습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>금고 구조를 쓸 수 없습니다. 이 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>The new vault could not be written to %1, so it was not created.</source>
        <translation>새 금고를 %1에 쓸 수 없어 금고를 만들지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault in %1 is damaged: its version file cannot be read.</source>
        <translation>%1의 금고가 손상되었습니다: 버전 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - 지정한 이름의 금고가 이미 있습니다. 다른 금고 이름을 지정한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.</source>
        <translation> - 같은 이름의 금고가 이미 있습니다.</translation>
    </message>
    <message>
        <source> - This vault name cannot be used on this computer.</source>
        <translation> - 이 금고 이름은 이 컴퓨터에서 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>새 이름을 입력하십시오</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault.</source>
        <translation>&quot;%1&quot;은(는) 금고 이름으로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>금고 잠금을 해제할 비밀번호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>다시 시도하여 비밀번호를 입력하십시오</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read, so the vault cannot be added.</source>
        <translation>이 금고의 키 파일을 읽을 수 없어 금고를 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault in this folder is not encrypted, so it cannot be added.</source>
        <translation>이 폴더의 금고는 암호화되어 있지 않아 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>선택한 폴더에 금고가 없습니다.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>기존 금고의 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>The vault in %1 could not be loaded, so it was not added.</source>
        <translation>%1의 금고를 불러올 수 없어 추가하지 않았습니다.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>이 금고를 추가할 수 없습니다. 오류: %1</translation>
    </message>
    <message>
        <source>The version file of the vault in %1 cannot be read.</source>
        <translation>%1에 있는 금고의 버전 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>선택한 금고를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into the vault %1, so it stays in the list:
%2</source>
        <translation>다음 파일의 변경 내용을 금고 %1에 저장할 수 없어 금고가 목록에 남아 있습니다:
%2</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it stays in the list with its changes.</source>
        <translation>금고 %1을(를) 저장할 수 없어 변경 내용과 함께 목록에 남아 있습니다.</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>선택한 항목은 금고가 아닙니다.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>비밀번호 힌트</translation>
    </message>
    <message>
        <source>The application %1 could not be started.</source>
        <translation>응용 프로그램 %1을(를) 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - 비밀번호 만들기</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>플래시 드라이브에 이미 금고가 있어 %1을(를) 계속할 수 없습니다. 금고를 제거한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>플래시 드라이브에 이미 금고가 있습니다. 이 금고를 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>이 금고의 인덱스 파일을 찾을 수 없습니다. 복구를 실행하십시오!</translation>
    </message>
    <message>
        <source>Enter the password again:</source>
        <translation>비밀번호를 다시 입력하십시오:</translation>
    </message>
    <message>
        <source>The vault&apos;s key file cannot be read.</source>
        <translation>금고의 키 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The passwords do not match. Do you want to try again?</source>
        <translation>비밀번호가 일치하지 않습니다. 다시 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>The vault on the flash drive is not encrypted, so it cannot be used.</source>
        <translation>플래시 드라이브의 금고가 암호화되어 있지 않아 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder on the flash drive is not a complete vault.</source>
        <translation>플래시 드라이브의 폴더가 완전한 금고가 아닙니다.</translation>
    </message>
    <message>
        <source>The vault on the flash drive is damaged and cannot be opened.</source>
        <translation>플래시 드라이브의 금고가 손상되어 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>비밀번호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>최대 로그인 시도 횟수(10회)를 초과했습니다. 1분 후에 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>파일 시스템 파일을 읽지 못했습니다 (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>플래시 드라이브에 금고가 없습니다. 새 금고를 만드시겠습니까?</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be created.</source>
        <translation>금고 폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation type="vanished">%1은(는) 이 버전에서 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>이 금고를 불러올 수 없습니다. 다른 컴퓨터에 있거나 원래 금고 파일이 수동으로 제거되었을 수 있습니다. 오류: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>검색 인덱스 작성이 끝날 때까지 기다리십시오...</translation>
    </message>
    <message>
        <source>%1 must be started from its USB flash drive.</source>
        <translation>%1은(는) 해당 USB 플래시 드라이브에서 시작해야 합니다.</translation>
    </message>
    <message>
        <source>%1 cannot create its private folder for opened files:
%2</source>
        <translation>%1에서 열린 파일을 위한 전용 폴더를 만들 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>로그 기록을 사용합니다. 로그 파일은 다음 위치에 만들어집니다:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1이(가) 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>A vault from a previous version was detected.
Please check the Brelwick website for upgrade instructions.</source>
        <translation>이전 버전의 금고가 발견되었습니다.
업그레이드 방법은 Brelwick 웹 사이트를 확인하십시오.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - 최종 사용자 사용권 계약</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 사용 방법</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, 금고 보호: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% 사용됨)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>사용 가능 / 전체</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>사용 중이던 USB 드라이브가 제거되어 %1을(를) 계속할 수 없습니다. 확인을 클릭하면 %1이(가) 종료됩니다</translation>
    </message>
    <message>
        <source>The drive of these opened files was removed, so changes to them can no longer be saved into their vault. Their unencrypted copies are kept here:
%1</source>
        <translation>열려 있던 파일의 드라이브가 제거되어 변경 내용을 더 이상 금고에 저장할 수 없습니다. 암호화되지 않은 사본은 다음 위치에 보관되어 있습니다:
%1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>금고가 손상되었습니다!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>금고 손상이 감지되었습니다. 지금 금고 복구를 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>지금 복구</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>나중에 복구</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>분리된 파일 제거</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>암호화 중...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>금고의 디스크가 가득 차서 응용 프로그램에서 파일을 더 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>The vault %1 is no longer available, so the batch was stopped before its end.</source>
        <translation>금고 %1을(를) 더 이상 사용할 수 없어 일괄 작업이 도중에 중지되었습니다.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so the moved files stay where they were.</source>
        <translation>금고 %1을(를) 저장할 수 없어 이동한 파일이 원래 위치에 그대로 있습니다.</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>다시 시도하십시오</translation>
    </message>
    <message>
        <source>The changes to [%1] are not yet in the vault: they could not be saved into it. The file opens as you left it, and its changes go into the vault with its next save.</source>
        <translation>[%1]의 변경 내용이 아직 금고에 반영되지 않았습니다: 금고에 저장할 수 없습니다. 파일은 마지막 상태 그대로 열리며, 변경 내용은 다음에 저장할 때 금고에 저장됩니다.</translation>
    </message>
    <message>
        <source>The password could not be changed: %1 Your current password is still in force.</source>
        <translation>비밀번호를 변경할 수 없습니다: %1 현재 비밀번호가 계속 적용됩니다.</translation>
    </message>
    <message>
        <source>the vault list could not be written.</source>
        <translation>금고 목록을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>the password hint could not be stored.</source>
        <translation>비밀번호 힌트를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>the change could not be recorded on the drive.</source>
        <translation>변경 내용을 드라이브에 기록할 수 없습니다.</translation>
    </message>
    <message>
        <source>Your password has been changed, but the key files of these vaults could not be written: %1. Adding them on another computer still needs your previous password.</source>
        <translation>비밀번호가 변경되었지만 다음 금고의 키 파일을 쓸 수 없습니다: %1. 다른 컴퓨터에서 이 금고를 추가하려면 여전히 이전 비밀번호가 필요합니다.</translation>
    </message>
    <message>
        <source>Its files stay on the drive; Add Existing Vault brings it back.</source>
        <translation>금고의 파일은 드라이브에 남아 있으며, 기존 금고 추가로 다시 가져올 수 있습니다.</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 정보</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. Try again, or quit and lose its latest changes?</source>
        <translation>금고 %1을(를) 저장할 수 없습니다. 다시 시도하시겠습니까, 아니면 최근 변경 내용을 잃고 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>The list of vaults on this drive does not open these vaults, so they stay closed:
%1</source>
        <translation>이 드라이브의 금고 목록으로는 다음 금고를 열 수 없어 금고가 닫힌 상태로 유지됩니다:
%1</translation>
    </message>
    <message>
        <source>The lock file %1 is not a readable file (it may be a folder or a link, or its permissions forbid reading it). Remove it or repair its permissions, then start %2 again.</source>
        <translation>잠금 파일 %1은(는) 읽을 수 있는 파일이 아닙니다(폴더나 링크이거나 권한 때문에 읽을 수 없습니다). 파일을 삭제하거나 권한을 복구한 다음 %2을(를) 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>%1 was started from this drive on the computer &quot;%2&quot; on %3 and has not ended there properly, or still runs there.

Take over? Only do so when %1 no longer runs on &quot;%2&quot;.</source>
        <translation>%1이(가) 이 드라이브에서 컴퓨터 &quot;%2&quot;에서 %3에 시작되었으며 그곳에서 제대로 종료되지 않았거나 아직 실행 중입니다.

인계하시겠습니까? %1이(가) &quot;%2&quot;에서 더 이상 실행되지 않을 때만 인계하십시오.</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>인계</translation>
    </message>
    <message>
        <source>The key files of these vaults still could not be written: %1. Adding them on another computer still needs an earlier password until there is room on their drive.</source>
        <translation>다음 금고의 키 파일을 여전히 쓸 수 없습니다: %1. 드라이브에 공간이 생길 때까지 다른 컴퓨터에서 이 금고를 추가하려면 이전 비밀번호가 필요합니다.</translation>
    </message>
    <message>
        <source>[%1] cannot be pasted here: it was copied or cut in a vault with another key. Items not pasted: %2.</source>
        <translation>[%1]을(를) 여기에 붙여넣을 수 없습니다: 다른 키를 가진 보관함에서 복사하거나 잘라냈습니다. 붙여넣지 않은 항목: %2개.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1]. Files not extracted: %2.</source>
        <translation>[%1]에서 추출이 중지되었습니다. 추출되지 않은 파일: %2개.</translation>
    </message>
    <message>
        <source>The files cannot be extracted to [%1]: they need %2, but its disk has only %3 free.</source>
        <translation>파일을 [%1]에 추출할 수 없습니다: %2이(가) 필요하지만 해당 디스크의 여유 공간은 %3뿐입니다.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1] because the disk is full. Files not extracted: %2.</source>
        <translation>디스크가 가득 차서 [%1]에서 추출이 중지되었습니다. 추출되지 않은 파일: %2개.</translation>
    </message>
    <message>
        <source>The vault holds another item of the same name in the same folder, so [%1] was not extracted. Items not extracted: %2.</source>
        <translation>금고의 같은 폴더에 같은 이름의 다른 항목이 있어 [%1]은(는) 추출되지 않았습니다. 추출되지 않은 항목: %2개.</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: cannot write %2: %3</source>
        <translation>파일 [%1]을(를) 열 수 없습니다: %2에 쓸 수 없습니다: %3</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: %2</source>
        <translation>파일 [%1]을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>항목 이동 중...</translation>
    </message>
    <message>
        <source>The drive of the vault %1 was removed, so [%2] was not added. Files not added: %3.</source>
        <translation>금고 %1의 드라이브가 제거되어 [%2]이(가) 추가되지 않았습니다. 추가되지 않은 파일: %3.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so [%2] was not added. Files not added: %3.</source>
        <translation>금고 %1을(를) 저장할 수 없어 [%2]이(가) 추가되지 않았습니다. 추가되지 않은 파일: %3.</translation>
    </message>
    <message>
        <source>Hidden items in the chosen folders were not added: %1.</source>
        <translation>선택한 폴더의 숨김 항목은 추가되지 않았습니다: %1.</translation>
    </message>
    <message>
        <source>Links to folders were not followed: %1.</source>
        <translation>폴더로 연결되는 링크는 따라가지 않았습니다: %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>폴더 %1을(를) 만들 수 없습니다
오류: %2</translation>
    </message>
    <message>
        <source>The new name must not be empty.</source>
        <translation>새 이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 lies inside the vault folder %2. Please choose a folder outside every vault.</source>
        <translation>폴더 %1은(는) 금고 폴더 %2 안에 있습니다. 어떤 금고에도 속하지 않는 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The folder %1 is the settings folder of %2. Please choose another folder.</source>
        <translation>폴더 %1은(는) %2의 설정 폴더입니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The folder %1 holds the settings folder of %2. Please choose another folder.</source>
        <translation>폴더 %1에 %2의 설정 폴더가 있습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.</source>
        <translation>폴더 %1에 금고 폴더 %2이(가) 있습니다. 금고가 없는 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>These folders beside your vaults have the names a restore gives its copies, but nothing proves that a restore left them, so they were kept:
%1
Look through them and remove them yourself when you no longer need them.</source>
        <translation>금고 옆에 있는 이 폴더들은 복원이 사본에 붙이는 이름을 가지고 있지만, 복원이 남긴 것이라는 증거가 없어 보존되었습니다:
%1
내용을 확인하고 더 이상 필요하지 않으면 직접 삭제하십시오.</translation>
    </message>
    <message>
        <source>These entries of the list of vaults were not opened, and nothing was written for them:
%1</source>
        <translation>금고 목록의 다음 항목은 열리지 않았으며, 이 항목을 위해 아무것도 기록되지 않았습니다:
%1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>상위 폴더로 이동</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Switch between the panes</source>
        <translation>창 간 전환</translation>
    </message>
    <message>
        <source>Context menu of the current item</source>
        <translation>현재 항목의 바로 가기 메뉴</translation>
    </message>
    <message>
        <source>a special file (a pipe, a socket or a device)</source>
        <translation>특수 파일 (파이프, 소켓 또는 장치)</translation>
    </message>
    <message>
        <source>a folder that cannot be read</source>
        <translation>읽을 수 없는 폴더</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>저장할 수 없는 이름</translation>
    </message>
    <message>
        <source>changed while it was added</source>
        <translation>추가하는 동안 변경됨</translation>
    </message>
    <message>
        <source>%1 of the chosen items were not added. The details name each one and why.</source>
        <translation>선택한 항목 중 %1개가 추가되지 않았습니다. 자세히 보기에 각 항목과 그 이유가 나와 있습니다.</translation>
    </message>
    <message>
        <source>The file being added: %1</source>
        <translation>추가하는 파일: %1</translation>
    </message>
    <message>
        <source>Items not added: %1.</source>
        <translation>추가되지 않은 항목: %1.</translation>
    </message>
    <message>
        <source>Files opened from your vaults were still open in other programs at the lock. What they saved before is in the vault; what they save now is kept encrypted until you log in.</source>
        <translation>볼트에서 연 파일이 잠금 시 다른 프로그램에서 아직 열려 있었습니다. 그 전에 저장된 내용은 볼트에 있으며, 지금부터 저장되는 내용은 로그인할 때까지 암호화되어 보관됩니다.</translation>
    </message>
    <message>
        <source>The lock stopped a synchronization before it ended; what it had copied is kept. Start it again to finish it.</source>
        <translation>잠금으로 인해 동기화가 끝나기 전에 중지되었습니다. 이미 복사된 내용은 유지됩니다. 완료하려면 동기화를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>These files were open in other programs at the lock:
%1</source>
        <translation>다음 파일이 잠금 시 다른 프로그램에서 열려 있었습니다:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock is now in the vault:
%1</source>
        <translation>잠금 후 이 파일에 저장된 내용이 이제 볼트에 있습니다:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock could not be put into the vault; it is kept and tried again with the next save and at the next login:
%1</source>
        <translation>잠금 후 이 파일에 저장된 내용을 볼트에 넣을 수 없었습니다. 내용은 보관되며 다음 저장 시와 다음 로그인 시 다시 시도됩니다:
%1</translation>
    </message>
    <message>
        <source>Your password has been changed, but saves made while the window was locked could not be written again for it; they open with your previous password only.</source>
        <translation>암호가 변경되었지만 창이 잠긴 동안 저장된 내용을 새 암호에 맞게 다시 쓸 수 없었습니다. 이전 암호로만 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Another program changed the same files in this vault at the same time. This program&apos;s versions are kept:
%1</source>
        <translation>다른 프로그램이 같은 시간에 이 볼트의 같은 파일을 변경했습니다. 이 프로그램의 버전이 유지됩니다:
%1</translation>
    </message>
    <message>
        <source>The other program&apos;s versions are kept beside them:
%1</source>
        <translation>다른 프로그램의 버전은 그 옆에 보관됩니다:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[언어 선택]</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>내 금고</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>로그오프</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>기본 도구 모음</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>새 금고</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>새 플래시 드라이브</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>금고 연결 끊기</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>온라인 지원 받기...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>폴더 제거</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>파일 내보내기</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>기존 금고 추가</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>폴더로 이동...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>이전 버전 표시</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>홈으로</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>데이터 백업</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>데이터 복원</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>옵션...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Finder에서 보기</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>금고 백업</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>비밀번호 힌트는 비밀번호와 같을 수 없습니다</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>영문자를 사용하십시오</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB 플래시 드라이브</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>항목 이동 중...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>이동할 수 없음</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>파일 이동 중...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>파일 복사 중...</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>보관 파일의 클래스 이름이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>여기에 금고 추가</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>여기에 파일을 추가하거나 폴더를 만드십시오</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>보호된 파일</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>항목 이름이 중복됩니다.</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>항목 처리 중...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>항목 복사 중...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>이 위치에 같은 이름의 항목이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 예 </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 아니요 </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>이동하지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>복사하지 못했습니다</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>MorVaneLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>응답 코드가 잘못되었습니다.</translation>
    </message>
</context>
<context>
    <name>MorvaneLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>사용자 로그인</translation>
    </message>
    <message>
        <source>Varnel Charger</source>
        <translation>Varnel Charger</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>이메일 주소를 입력하십시오:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>비밀번호를 입력하십시오:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>비밀번호를 재설정하려면 아래 링크를 클릭하십시오</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>비밀번호 재설정</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>비밀번호와 이메일 ID가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>비밀번호 또는 이메일이 비어 있습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>클라우드 로그인 서비스에 연결할 수 없습니다. 인터넷 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>최대 시도 횟수를 초과했습니다. 1분 후에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>비밀번호 또는 이메일이 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>MorvaneRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Welcome to Brelwick!</source>
        <translation>Brelwick에 오신 것을 환영합니다!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>이 제품을 사용하면 소중한 문서, 사진 및 기타 파일을 비밀번호로 보호할 수 있습니다! 포함된 백업 유틸리티로 데이터를 백업할 수도 있습니다.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>새 장치 마법사를 시작합니다.

이 마법사는 독립 실행형 플래시 드라이브를 새로 구성하는 과정을 안내합니다.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>아래 목록에서 USB 드라이브를 선택하십시오 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>하드웨어 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Pellmark is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Pellmark에서 USB 플래시 드라이브를 휴대용으로 만들기 위해 데이터를 다운로드하고 복사하는 중입니다. 이 작업은 몇 분 정도 걸릴 수 있습니다</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>설치 파일 다운로드 중</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>플래시 드라이브에 데이터 복사 중</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>장치가 구성되었습니다!

이제 이 마법사를 닫고 장치를 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - 새 플래시 드라이브</translation>
    </message>
    <message>
        <source>This drive is already in use: it holds the settings of %1. Please choose another drive.</source>
        <translation>이 드라이브는 이미 사용 중입니다: %1의 설정이 들어 있습니다. 다른 드라이브를 선택하십시오.</translation>
    </message>
    <message>
        <source>This drive already holds a list of vaults. Please choose another drive.</source>
        <translation>이 드라이브에 이미 금고 목록이 있습니다. 다른 드라이브를 선택하십시오.</translation>
    </message>
    <message>
        <source>This drive already holds a vault. Please choose another drive.</source>
        <translation>이 드라이브에 이미 금고가 있습니다. 다른 드라이브를 선택하십시오.</translation>
    </message>
    <message>
        <source>This drive cannot be written to. Please choose another drive.</source>
        <translation>이 드라이브에 쓸 수 없습니다. 다른 드라이브를 선택하십시오.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>%1 cannot be created on the drive.</source>
        <translation>드라이브에 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The setup files could not be read.</source>
        <translation>설치 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Writing %1 failed. The drive may be full.</source>
        <translation>%1을(를) 쓰지 못했습니다. 드라이브가 가득 찼을 수 있습니다.</translation>
    </message>
    <message>
        <source>The drive could not be prepared: %1</source>
        <translation>드라이브를 준비할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>드라이브에 %1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write vault structure.</source>
        <translation>금고 구조를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The list of vaults could not be written to the drive.</source>
        <translation>금고 목록을 드라이브에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>금고 구조를 쓸 수 없습니다. 이 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written to the drive.</source>
        <translation>새 금고의 키 파일을 드라이브에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>This drive already holds a folder %1 that is not the program&apos;s. Please choose another drive.</source>
        <translation>이 드라이브에는 프로그램의 것이 아닌 폴더 %1이(가) 이미 있습니다. 다른 드라이브를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>응용 프로그램 시간 제한</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>시간 제한(분):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 시간 제한 사용 안 함</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>비밀번호 만료</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>만료 기간(일):</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>파일 삭제 확인</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>기본값으로 복원</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>기본 암호화 방식:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128비트</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256비트</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512비트</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024비트</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>백업 옵션</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>백업 위치</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>응용 프로그램 데이터</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>내 문서</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>백업 보존</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>자동 백업 보존 사용</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>보관할 백업 수:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>마운트 옵션</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>마운트 위치</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>이 옵션을 사용하면 금고마다 비밀번호를 따로 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>금고별 비밀번호 옵션 사용</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>변경 내용을 적용하려면 응용 프로그램을 다시 시작해야 합니다</translation>
    </message>
    <message>
        <source>The settings could not be saved. They apply until the application ends.</source>
        <translation>설정을 저장할 수 없습니다. 설정은 응용 프로그램을 종료할 때까지 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>ProblemReportSender</name>
    <message>
        <source>Sending Report. . .</source>
        <translation>보고서 보내는 중. . .</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>보고서를 보내는 중 오류가 발생했습니다!
%2 (%1)</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>보고서를 보냈습니다!</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>보고서 보내기</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Quit and lose the changes</source>
        <translation>변경 내용을 버리고 종료</translation>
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
        <translation>서버 응답이 %1바이트보다 큽니다</translation>
    </message>
    <message>
        <source>The transfer is too slow: it was ended after %1 seconds</source>
        <translation>전송 속도가 너무 느립니다: %1초 후에 종료되었습니다</translation>
    </message>
    <message>
        <source>The server did not complete its answer within %1 seconds</source>
        <translation>서버가 %1초 안에 응답을 완료하지 않았습니다</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source> - User Login</source>
        <translation> - 사용자 로그인</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;복원 마법사를 시작합니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;이 마법사는 이전 백업에서 현재 데이터를 복원하는 과정을 안내합니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>백업 파일에서 복원할 위치를 선택하고 &apos;다음&apos;을 클릭하여 계속하십시오.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;복원할 백업을 선택하고 &apos;다음&apos;을 클릭하여 계속하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>경과 기간</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택한 백업의 암호화 키를 사용할 수 없습니다. &lt;/p&gt;&lt;p&gt;백업 안에 키 사본이 있지만 비밀번호로 보호되어 있습니다.&lt;/p&gt;&lt;p&gt;백업을 만들 때 사용하던 비밀번호를 입력하고 &apos;다음&apos;을 클릭하여 계속하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;비밀번호:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;잘못된 비밀번호를 입력했습니다. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;뒤로 돌아가 다시 시도하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&apos;복원&apos;을 클릭하면 선택한 금고의 모든 데이터가 백업의 데이터로 바뀝니다.&lt;/p&gt;&lt;p&gt;계속하기 전에 변경할 내용이 있으면 &apos;뒤로&apos;를 클릭하십시오.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;백업 데이터를 복원하는 중입니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;사용할 수 있는 다른 백업 파일이 없습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;데이터가 복원되었습니다!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;이제 이 마법사를 닫고 복원된 데이터에 접근할 수 있습니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - 복원 마법사</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>복원할 금고를 선택하십시오</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>목록에 없는 다른 금고</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; in %2 will be replaced.</source>
        <translation>%2의 금고 &quot;%1&quot;이(가) 바뀝니다.</translation>
    </message>
    <message>
        <source>The backup will become a new vault in a folder that you choose.</source>
        <translation>백업은 선택한 폴더에 새 금고로 만들어집니다.</translation>
    </message>
    <message>
        <source>There is no vault that the backup could replace.</source>
        <translation>백업으로 바꿀 수 있는 금고가 없습니다.</translation>
    </message>
    <message>
        <source>The vault to restore is no longer in the list.</source>
        <translation>복원할 금고가 더 이상 목록에 없습니다.</translation>
    </message>
    <message>
        <source>The backup could not be restored.</source>
        <translation>백업을 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>금고를 저장할 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was changed.</source>
        <translation>백업을 모두 복사할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The backup does not hold a vault that opens with its key. Nothing was changed.</source>
        <translation>백업에 해당 키로 열리는 금고가 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The files of the vault folder could not be carried over. Nothing was changed.</source>
        <translation>금고 폴더의 파일을 옮길 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced. Nothing was changed.</source>
        <translation>금고 폴더를 바꿀 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened. Nothing was changed.</source>
        <translation>복원된 금고를 열 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>금고 구조를 쓸 수 없습니다. 이 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>The chosen folder does not exist.</source>
        <translation>선택한 폴더가 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup is damaged: %1 cannot be read. Nothing was changed.</source>
        <translation>백업이 손상되었습니다: %1을(를) 읽을 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The restore could not be taken back completely. Your previous vault is kept in the folder %1.</source>
        <translation>복원을 완전히 되돌릴 수 없습니다. 이전 금고는 %1 폴더에 보존되어 있습니다.</translation>
    </message>
    <message>
        <source>The restore could not be prepared. Nothing was changed.</source>
        <translation>복원을 준비할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Your previous vault did not open again in the folder %1. The backup is still in %2.</source>
        <translation>이전 금고를 폴더 %1에서 다시 열 수 없었습니다. 백업은 여전히 %2에 있습니다.</translation>
    </message>
    <message>
        <source>The restore left the folder %1.</source>
        <translation>복원 작업이 폴더 %1을(를) 남겼습니다.</translation>
    </message>
    <message>
        <source>&quot;Repair vault&quot; in the vault&apos;s properties or another restore can bring the vault back.</source>
        <translation>금고 속성의 &quot;금고 복구&quot; 또는 다른 복원으로 금고를 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced.</source>
        <translation>금고 폴더를 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened.</source>
        <translation>복원된 금고를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The restored vault could not be saved.</source>
        <translation>복원된 금고를 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Pellmark - New Version Available</source>
        <translation>Pellmark - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Pellmark - Updates configuration</source>
        <translation>Pellmark - 업데이트 구성</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>업데이트를 얼마나 자주 확인하시겠습니까?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>매주 한 번</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>2주마다</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>매월 한 번</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>지금 업데이트 확인</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1을(를) 사용해 주셔서 감사합니다
사용 중인 버전은 %1 %2입니다. 현재 사용할 수 있는 업데이트가 없습니다.
나중에 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>지금 파일 동기화를 시작합니다.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>동기화할 파일이 %n개 있습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VaultIndexRepair</name>
    <message>
        <source>The vault folder %1 cannot be read; nothing was changed.</source>
        <translation>금고 폴더 %1을(를) 읽을 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read; nothing was changed.</source>
        <translation>%1 폴더를 읽을 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>No content files were found in %1; nothing was changed.</source>
        <translation>%1에서 콘텐츠 파일을 찾을 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault key does not match its files</source>
        <translation>금고 키가 파일과 일치하지 않습니다</translation>
    </message>
    <message>
        <source>The repaired index could not be saved; the vault&apos;s index files were left as they were.</source>
        <translation>복구된 인덱스를 저장할 수 없습니다. 금고의 인덱스 파일은 그대로 남아 있습니다.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>복구가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed.</source>
        <translation>복구가 취소되었습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault changed while it was being repaired; nothing was changed.</source>
        <translation>복구하는 동안 금고가 변경되었습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>색인 파일 복구 시작</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Items restored from folder indexes: %1
Items restored from content file headers: %2</source>
        <translation>폴더 인덱스에서 복원된 항목: %1
콘텐츠 파일 헤더에서 복원된 항목: %2</translation>
    </message>
</context>
<context>
    <name>ZELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>대상 폴더를 선택하십시오:</translation>
    </message>
</context>
<context>
    <name>ZELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>읽기용으로 파일을 열 수 없습니다 %1
오류: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>쓰기용으로 파일을 열 수 없습니다 %1
오류: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
</context>
<context>
    <name>ZELFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>%1 파일이 없습니다</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>[%1] 파일이 잘못되어 열거나 복호화할 수 없습니다. 파일이 손상되었거나 변조되었거나 다른 라이선스에 속한 파일입니다.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>파일 참조를 삭제하거나 드라이브가 연결되어 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>[%1] 파일이 잠겨 있습니다.
이 파일을 잠그고 있는 응용 프로그램을 닫은 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>암호화된 파일이 없습니다.</translation>
    </message>
</context>
<context>
    <name>ZELFileSystem</name>
    <message>
        <source>Invalid current item name.</source>
        <translation>현재 항목 이름이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be read: the file is damaged or incomplete. It has been left unchanged.</source>
        <translation>금고 목록을 읽을 수 없습니다: 파일이 손상되었거나 불완전합니다. 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1: its folder holds the program&apos;s settings</source>
        <translation>%1: 해당 폴더에 프로그램 설정이 들어 있습니다</translation>
    </message>
    <message>
        <source>%1: the same vault as %2 (the same id)</source>
        <translation>%1: %2과(와) 같은 금고입니다(같은 ID)</translation>
    </message>
    <message>
        <source>%1: the same folder as %2</source>
        <translation>%1: %2과(와) 같은 폴더입니다</translation>
    </message>
</context>
<context>
    <name>ZELFileWatcher</name>
    <message>
        <source>%1 was changed in the vault while it was open here (by a synchronization or another program). Both versions are kept: your changes are saved beside it as %2, and further saves of the open file go there.</source>
        <translation>%1이(가) 여기에서 열려 있는 동안 금고에서 변경되었습니다(동기화 또는 다른 프로그램에 의해). 두 버전 모두 보관됩니다: 변경 내용은 그 옆에 %2(으)로 저장되며, 열린 파일의 이후 저장은 그곳으로 갑니다.</translation>
    </message>
    <message>
        <source>The vault %1 is not available now: its drive or its folder is gone. The changes to %2 are kept in the working copy %3 and go into the vault with the next save once the vault is back.</source>
        <translation>금고 %1을(를) 지금 사용할 수 없습니다: 드라이브 또는 폴더가 없어졌습니다. %2의 변경 내용은 작업 사본 %3에 보관되며 금고가 돌아온 뒤 다음 저장 시 금고에 들어갑니다.</translation>
    </message>
    <message>
        <source>The vault file of the working copy %1 is no longer there; the changes could not be saved into the vault.</source>
        <translation>작업 사본 %1의 금고 파일이 더 이상 없어 변경 내용을 금고에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation type="vanished">금고 %1을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into their vaults. The unencrypted copies are kept here:
%1</source>
        <translation>다음 파일의 변경 내용을 금고에 저장할 수 없습니다. 암호화되지 않은 사본은 다음 위치에 보관되어 있습니다:
%1</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: the vault %2 could not be saved.</source>
        <translation type="vanished">%1의 변경 내용을 보관함에 저장할 수 없습니다: 보관함 %2을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: %2</source>
        <translation>%1의 변경 내용을 보관함에 저장할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ZELItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>폴더 정보 업데이트 중</translation>
    </message>
</context>
<context>
    <name>ZELProblemReport</name>
    <message>
        <source>A problem occured during the execution of this application.</source>
        <translation>이 응용 프로그램을 실행하는 중 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Please click Ok to report this problem or Cancel to quit.</source>
        <translation>이 문제를 보고하려면 확인을, 종료하려면 취소를 클릭하십시오.</translation>
    </message>
    <message>
        <source>If you have this same problem more often and can tell us</source>
        <translation>같은 문제가 자주 발생하고 재현 방법을</translation>
    </message>
    <message>
        <source>how to reproduce it, please contact %5</source>
        <translation>알려 주실 수 있다면 %5(으)로 연락해 주십시오</translation>
    </message>
    <message>
        <source>Please download the latest beta from our download page and verify</source>
        <translation>다운로드 페이지에서 최신 베타 버전을 내려받아</translation>
    </message>
    <message>
        <source>if the problem is still in the latest beta. The download link for</source>
        <translation>문제가 여전히 발생하는지 확인해 주십시오. 베타 버전의</translation>
    </message>
    <message>
        <source>beta releases is at the bottom of the download page.</source>
        <translation>다운로드 링크는 다운로드 페이지 아래쪽에 있습니다.</translation>
    </message>
    <message>
        <source>Problem data:</source>
        <translation>문제 데이터:</translation>
    </message>
    <message>
        <source>Filename: %1 (%2)</source>
        <translation>파일 이름: %1 (%2)</translation>
    </message>
    <message>
        <source>Function: %3 condition %4</source>
        <translation>함수: %3 조건 %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>문제가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>ZELProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>암호화 중...</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>예상 남은 시간: 0.00분</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>예상 남은 시간:</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <translation>
            <numerusform>초</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>시간</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZELPromisedMimeData</name>
    <message>
        <source>The items cannot be handed to the other program: their decrypted copies need %1, but the private folder for them, %2, has only %3 free.</source>
        <translation>항목을 다른 프로그램에 넘길 수 없습니다. 복호화된 사본에 %1이(가) 필요하지만 이를 위한 개인 폴더 %2의 여유 공간은 %3뿐입니다.</translation>
    </message>
</context>
<context>
    <name>ZELSync</name>
    <message>
        <source>Sync failed: the vault %1 is not available, its drive or its folder is gone</source>
        <translation>동기화 실패: 금고 %1을(를) 사용할 수 없습니다. 드라이브 또는 폴더가 없어졌습니다</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>동기화 실패: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>시작하는 중...</translation>
    </message>
    <message>
        <source>Sync failed: the vault is not open</source>
        <translation>동기화 실패: 금고가 열려 있지 않습니다</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>정의된 동기화 대상이 없습니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Skipped %1: the folder holds the vault or lies inside it</source>
        <translation>%1 건너뜀: 이 폴더에 금고가 있거나 이 폴더가 금고 안에 있습니다</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>동기화 상태 파일을 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>동기화 실패: 동기화 대상이 없습니다</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>%1 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Skipped %1: the path leads outside the synchronized folder</source>
        <translation>%1 건너뜀: 경로가 동기화 폴더 밖을 가리킵니다</translation>
    </message>
    <message>
        <source>Skipped %1: a folder of that name is in the vault</source>
        <translation>%1 건너뜀: 금고에 같은 이름의 폴더가 있습니다</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>동기화 상태 파일을 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read (error %2).</source>
        <translation>금고 폴더 %1을(를) 읽을 수 없습니다 (오류 %2).</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on a disk</source>
        <translation>%1 건너뜀: 이 이름은 디스크에서 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Not synchronized, the names differ only in letter case: %1</source>
        <translation>동기화되지 않음: 대소문자만 다른 이름이 있습니다: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on this disk</source>
        <translation>%1 건너뜀: 이 이름은 이 디스크에서 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Skipped %1: its modification time is not valid</source>
        <translation>%1 건너뜀: 수정 시간이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be stored in a vault</source>
        <translation>%1 건너뜀: 이 이름은 금고에 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Skipped %1: it changed on both sides and could not be renamed</source>
        <translation>%1 건너뜀: 양쪽에서 변경되었고 이름을 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>Changed on both sides: the disk&apos;s version of %1 is kept as %2</source>
        <translation>양쪽에서 변경됨: %1의 디스크 버전을 %2(으)로 보관했습니다</translation>
    </message>
    <message>
        <source>Changed on both sides: the vault&apos;s version of %1 is kept as %2</source>
        <translation>양쪽에서 변경됨: %1의 금고 버전을 %2(으)로 보관했습니다</translation>
    </message>
    <message>
        <source>The last synchronization was not completed: nothing is deleted this time, missing files are copied again</source>
        <translation>마지막 동기화가 완료되지 않았습니다: 이번에는 아무것도 삭제하지 않고 누락된 파일을 다시 복사합니다</translation>
    </message>
    <message>
        <source>Skipped, larger than 4 GiB, which this disk cannot hold: %1</source>
        <translation>4GiB보다 커서 이 디스크에 저장할 수 없으므로 건너뛰었습니다: %1</translation>
    </message>
    <message>
        <source>Sync failed: the files copied to the disk could not be written</source>
        <translation>동기화 실패: 디스크에 복사한 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Sync failed: the vault could not be saved</source>
        <translation>동기화 실패: 금고를 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>%1에서 동기화 시작: %2 ↔ %3</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>%1에서 검사 시작: %2 ↔ %3</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>%1을(를) 금고에서 디스크로 복사: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>%1을(를) 디스크에서 금고로 복사: %2</translation>
    </message>
    <message>
        <source>Skipped, links are not followed: %1</source>
        <translation>건너뜀, 링크는 따라가지 않습니다: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the folder cannot be read</source>
        <translation>%1 건너뜀: 폴더를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Skipped %1: it is not a regular file or folder</source>
        <translation>%1 건너뜀: 일반 파일이나 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied</source>
        <translation>%1 건너뜀: 복사하는 동안 변경되었습니다</translation>
    </message>
    <message>
        <source>Skipped %1: its content in the vault is damaged or missing</source>
        <translation>%1 건너뜀: 금고에 있는 내용이 손상되었거나 없습니다</translation>
    </message>
    <message>
        <source>Skipped %1: it cannot be read (%2)</source>
        <translation>%1 건너뜀: 읽을 수 없습니다 (%2)</translation>
    </message>
    <message>
        <source>Skipped %1: it or its folder was removed from the disk during the run</source>
        <translation>%1 건너뜀: 실행 중에 이 항목 또는 그 폴더가 디스크에서 제거되었습니다</translation>
    </message>
</context>
<context>
    <name>ZELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>동기화 진행률:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 동기화</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>금고 동기화 중 (%1/%2)</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>동기화된 항목이 없습니다</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>동기화가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>복구가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors. See the log for details.</source>
        <translation>동기화가 완료되었지만 오류가 있습니다. 자세한 내용은 로그를 참조하십시오.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 파일 삭제 확인</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>아래 파일이 영구적으로 삭제됩니다. 계속하시겠습니까?
계속하면 이 파일을 복구할 수 없습니다.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>삭제 안 함</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>선택을 기억하고 다시 묻지 않음</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>ZELUpdateCheck</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>업데이트 확인 중... 잠시 기다리십시오</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 업데이트 구성</translation>
    </message>
</context>
<context>
    <name>ZELUpdateDownload</name>
    <message>
        <source>Downloading the update...              </source>
        <translation>업데이트 다운로드 중...              </translation>
    </message>
    <message>
        <source>there is no private temporary folder</source>
        <translation>전용 임시 폴더가 없습니다</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>올바른 파일 이름이 아닙니다</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>https 주소만 사용할 수 있습니다: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>%1 파일을 저장할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>the signature is too large</source>
        <translation>서명이 너무 큽니다</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>리디렉션이 너무 많습니다</translation>
    </message>
    <message>
        <source>Redirect to an address that is not https refused: %1</source>
        <translation>https가 아닌 주소로의 리디렉션을 거부했습니다: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 %2</source>
        <translation>예기치 않은 응답 %1 %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>서명을 다운로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>설치하지 못했습니다.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>응용 프로그램을 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>이제 응용 프로그램이 업데이트를 적용하고 다시 시작합니다.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>업데이트 프로그램이 권한을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>업데이트 프로그램을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>The update offers version %1, which is older than the running version %2. It is not installed.</source>
        <translation>업데이트가 버전 %1을(를) 제공하지만 실행 중인 버전 %2보다 오래되었습니다. 설치하지 않습니다.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
</context>
<context>
    <name>ZelFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>폴더 이름:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>전체 파일 수:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>전체 저장 공간:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>전체 경로:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ZelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>금고 버전:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>암호화 유형:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>전체 파일 수:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>전체 저장 공간:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>전체 실제 경로:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>금고 비밀번호 설정</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>금고 복구</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>동기화 대상:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>로컬 폴더</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>금고 폴더</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The folder %1 cannot be synchronised with this vault: it holds the vault&apos;s own files or lies among them.</source>
        <translation>%1 폴더는 이 금고와 동기화할 수 없습니다: 이 폴더에 금고 자체의 파일이 있거나 이 폴더가 그 파일들 사이에 있습니다.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>동기화할 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>The vault&apos;s key could not be confirmed on its index file. The vault password was not set.</source>
        <translation>금고의 키를 인덱스 파일에서 확인할 수 없습니다. 금고 비밀번호가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>키를 암호화할 새 비밀번호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>다시 시도하여 비밀번호를 입력하십시오</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be read. The vault password was not set.</source>
        <translation>금고의 키 파일을 읽을 수 없습니다. 금고 비밀번호가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be written. The vault password was not set.</source>
        <translation>금고의 키 파일을 쓸 수 없습니다. 금고 비밀번호가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>금고를 최신 버전으로 업그레이드하시겠습니까?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded; it keeps its format.</source>
        <translation>금고를 업그레이드할 수 없습니다. 기존 형식이 유지됩니다.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>복구 진행률</translation>
    </message>
</context>
<context>
    <name>morvane_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>최종 사용자 사용권 계약</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>다음 사용권 계약을 주의 깊게 읽으십시오</translation>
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
&lt;p&gt;&lt;b&gt;BRELWICK 최종 사용자 사용권 계약 (임시 문안)&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;이 임시 계약은 게시자가 제공할 최종 사용권 조건을 대신합니다. 본 계약은 이 드라이브에 있는 Brelwick(이하 &quot;소프트웨어&quot;) 사본에 관하여 귀하와 소프트웨어 게시자 간에 체결되는 계약입니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 사용.&lt;/b&gt; 귀하는 소프트웨어가 들어 있는 드라이브를 연결한 모든 컴퓨터에서 자신의 파일을 암호화된 금고에 보관하기 위해 소프트웨어를 사용할 수 있습니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. 귀하의 데이터.&lt;/b&gt; 소프트웨어는 귀하의 비밀번호로 파일을 암호화합니다. 비밀번호가 없으면 게시자를 포함한 누구도 파일을 복구할 수 없습니다. 비밀번호를 안전하게 보관하고 금고를 백업해 두십시오.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. 제한.&lt;/b&gt; 귀하는 소프트웨어를 판매, 대여 또는 재사용 허가하거나 소프트웨어의 고지 사항을 제거할 수 없습니다.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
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
&lt;p&gt;&lt;b&gt;4. 업데이트 및 네트워크 사용.&lt;/b&gt; 소프트웨어는 업데이트를 확인할 수 있으며, 귀하가 동의한 경우에만 문제 보고서를 보낼 수 있습니다. 귀하의 비밀번호와 키는 절대 전송되지 않습니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. 보증의 부인.&lt;/b&gt; 소프트웨어는 법이 허용하는 범위 내에서 어떠한 종류의 보증도 없이 &quot;있는 그대로&quot; 제공됩니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. 책임의 제한.&lt;/b&gt; 법이 허용하는 범위 내에서 게시자는 소프트웨어 사용으로 인해 발생하는 데이터 손실이나 기타 손해에 대해 책임을 지지 않습니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;7. 개인정보.&lt;/b&gt; 게시자가 개인 정보를 처리하는 방법은 게시자의 개인정보 처리방침에 설명되어 있습니다.&lt;/p&gt;
&lt;p&gt;아래 확인란을 선택하면 본 계약을 읽고 이에 동의함을 확인하는 것입니다.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>다음을 읽었으며 동의합니다: 사용권 계약 및 </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>개인정보 처리방침</translation>
    </message>
</context>
<context>
    <name>morvane_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>데이터 보호</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>파일을 보호하는 4가지 방법</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>파일을 기본 화면으로 끌어서 놓기</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>파일을 복사하여 기본 화면에 붙여넣기</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>&apos;파일 추가&apos; 단추를 클릭하여 파일을 찾아 추가하기</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>데이터 백업으로 데이터 손실 방지하기</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
</TS>
