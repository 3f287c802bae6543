<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_AR" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>privacy statement</source>
        <translation>بيان الخصوصية</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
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
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>أدخل كلمة المرور الحالية:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>أدخل كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>أعد إدخال كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;يمكنك كتابة تلميح لكلمة المرور هنا ليساعدك على تذكرها.&lt;/span&gt;&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;حاول اختيار كلمة أو عبارة واضحة بما يكفي لتذكيرك، لكنها مبهمة&lt;/span&gt;&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;بما يكفي حتى لا يستطيع أحد تخمين كلمة المرور.&lt;/span&gt;&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(مثال: إذا كانت كلمة المرور &amp;quot;SilverHarbour&amp;quot;، فقد يكون التلميح &amp;quot;قوارب&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>قوة كلمة المرور:</translation>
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
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وأحرفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم رموزًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>هل تريد بالتأكيد حذف الملف؟</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>لا تطرح هذا السؤال مرة أخرى.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?</source>
        <translation>هل تريد بالتأكيد حذف المجلد؟</translation>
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
        <translation>إنشاء كلمة المرور</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>أنشئ كلمة المرور:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>أكّد كلمة المرور:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;يمكنك كتابة تلميح لكلمة المرور هنا ليساعدك على تذكرها.&lt;/span&gt;&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;حاول اختيار كلمة أو عبارة واضحة بما يكفي لتذكيرك، لكنها مبهمة&lt;/span&gt;&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;بما يكفي حتى لا يستطيع أحد تخمين كلمة المرور.&lt;/span&gt;&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(مثال: إذا كانت كلمة المرور &amp;quot;SilverHarbour&amp;quot;، فقد يكون التلميح &amp;quot;قوارب&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>قوة كلمة المرور:</translation>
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
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وأحرفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم رموزًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>0 كيلوبايت</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 غيغابايت</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>لا توجد مساحة متبقية على الجهاز</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>تم تجاوز حصة القرص</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>نظام ملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>تم رفض الإذن</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>العملية غير مسموح بها</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>اسم الملف طويل جدًا</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>خطأ في الإدخال/الإخراج</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>الملف موجود</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>لا يمكن النقل إلى جهاز آخر</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ليس مجلدًا</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>عدد الملفات المفتوحة كبير جدًا</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>انتهت مهلة الاتصال بالخادم البعيد</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>لا تُقبل إلا عناوين https: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>انتهت صلاحية كلمة مرور %1. يُنصح بتغيير كلمة المرور باستمرار لضمان أعلى مستوى من الأمان. هل تريد تغييرها الآن؟</translation>
    </message>
    <message>
        <source>This app is running on a Ravelin device and is in read-only mode.</source>
        <translation>يعمل هذا التطبيق على جهاز Ravelin وهو في وضع القراءة فقط.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>لا يمكن إضافة ملفات هنا.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - تحديد الملفات المراد تشفيرها</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>تشفير</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>يحتوي اسم الملف %1 على أحرف غير مسموح بها على جميع الأنظمة الأساسية.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>يحتوي %1 بالفعل على ملف باسم &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>تعذّر تشفير الملف المحدد. قد يرجع ذلك إلى قيد في نظام ملفات محرك أقراص USB المحمول أو إلى امتلاء المحرك.</translation>
    </message>
    <message>
        <source>This app is running on an Varnel Charger and is in read-only mode.</source>
        <translation>يعمل هذا التطبيق على Varnel Charger وهو في وضع القراءة فقط.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>جارٍ نسخ الملف...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>جارٍ نسخ العنصر...</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>يوجد بالفعل ملف بالاسم نفسه في هذا الموقع. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>تعذّر حفظ الخزنة %1.</translation>
    </message>
    <message>
        <source>Waiting for another program that is saving the vault %1 ...</source>
        <translation>في انتظار برنامج آخر يحفظ الخزنة %1 ...</translation>
    </message>
    <message>
        <source>Waiting for the vault %1 to finish saving ...</source>
        <translation>في انتظار انتهاء حفظ الخزنة %1 ...</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>الرجاء إدخال اسم للمجلد الجديد:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>تعذّر إنشاء المجلد &apos;%1&apos;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>لا يمكنك إنشاء مجلد هنا.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>يحتوي اسم المجلد %1 على أحرف غير مسموح بها على جميع الأنظمة الأساسية.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>يوجد بالفعل مجلد بالاسم الذي حددته. حدد اسمًا مختلفًا للمجلد وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>الرجاء إدخال اسم جديد:                                        </translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>سيتم تغيير امتداد اسم الملف. هل تريد بالتأكيد إعادة تسميته؟</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>يوجد بالفعل عنصر بالاسم الذي حددته. الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>تعذّرت إزالة بعض ملفات الخزنة %1 من %2.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>لقد اخترت حذف الخزنة المسماة [%1]. سيتم أيضًا حذف جميع الملفات الموجودة في هذه الخزنة. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>هل تريد بالتأكيد حذف العناصر المحددة؟</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>هل تريد بالتأكيد إزالة المجلد المحدد؟</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>العنصر المحدد ليس مجلدًا.</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - تأكيد حذف الملف</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>الرجاء اختيار مجلد لاستخراج الملفات إليه:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>يحتوي اسم الملف %1 على أحرف غير مسموح بها على جميع الأنظمة الأساسية ولا يمكن نسخه.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>لا يستطيع %1 استخراج بعض العناصر المحددة.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>لا يستطيع %1 إنشاء مجلد في المسار الذي حددته.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>يحتوي المجلد بالفعل على ملف &apos;%1&apos;. هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>جارٍ فك التشفير...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>حذف مرجع الملف</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>تم استخراج الملفات المحددة إلى: [%1]</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>مجلد الخزنة غير موجود</translation>
    </message>
    <message>
        <source>the backup folder could not be written</source>
        <translation>تعذّرت الكتابة في مجلد النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>a file could not be copied (the backup disk may be full)</source>
        <translation>تعذّر نسخ أحد الملفات (قد يكون قرص النسخ الاحتياطي ممتلئًا)</translation>
    </message>
    <message>
        <source>no random data was available for the backup header</source>
        <translation>لم تتوفر بيانات عشوائية لترويسة النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>the backup folder exists already</source>
        <translation>مجلد النسخ الاحتياطي موجود بالفعل</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>الخطأ %1</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>لا يوجد ما يُنسخ احتياطيًا لأن خزنتك لا تحتوي على أي بيانات.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>الخزنة %1 غير موجودة.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it was not backed up.</source>
        <translation>تعذّر حفظ الخزنة %1، لذا لم يتم نسخها احتياطيًا.</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed: %2.</source>
        <translation>فشل النسخ الاحتياطي للخزنة %1: %2.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>جارٍ النسخ الاحتياطي...</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>تغيّرت الخزنة أثناء نسخها</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>اكتمل النسخ الاحتياطي بنجاح.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>لا يوجد لديك أي ملف نسخ احتياطي في موقع النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved.</source>
        <translation>تعذّر حفظ قائمة الخزائن.</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>جارٍ الحصول على قائمة الملفات المراد مزامنتها...</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - الخيارات</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - خصائص المجلد</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - خصائص الخزنة</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>لا يستطيع التطبيق إعادة تسمية الملف</translation>
    </message>
    <message>
        <source>A file or folder cannot be copied or moved onto itself or into itself.</source>
        <translation>لا يمكن نسخ ملف أو مجلد أو نقله إلى نفسه أو إلى داخل نفسه.</translation>
    </message>
    <message>
        <source>This vault is unlocked with the cloud account, which is not available in this version.</source>
        <translation>يُفتح قفل هذه الخزنة بالحساب السحابي، وهو غير متوفر في هذا الإصدار.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>كلمة المرور هذه غير صحيحة لهذه الخزنة. هل تريد المحاولة مرة أخرى؟</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> نعم </translation>
    </message>
    <message>
        <source> No </source>
        <translation> لا </translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>تعذّر تحميل هذه الخزنة، فقد تكون موجودة على كمبيوتر آخر أو أن ملف الخزنة الأصلي أُزيل يدويًا.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>تحميل الخزنة</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>يمكن الوصول إلى موقع الخزنة لكن تعذّر تحميل الخزنة. هل تريد محاولة إصلاح الخزنة؟</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: its name or the name of a folder or vault above it cannot be used on this computer.</source>
        <translation>لا يمكن فتح الملف [%1]: لا يمكن استخدام اسمه أو اسم مجلد أو خزنة تعلوه على هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>The folder for the working copy of [%1] cannot be created.</source>
        <translation>لا يمكن إنشاء مجلد نسخة العمل من [%1].</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>هذا الملف مفتوح بالفعل أو قيد الاستخدام.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>الرجاء إغلاق التطبيق الذي يقفل هذا الملف ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>الملف [%1] غير صالح ولا يمكن فتحه أو فك تشفيره. فهو إما تالف أو تم العبث به أو ينتمي إلى ترخيص آخر.</translation>
    </message>
    <message>
        <source>Do you want to delete it from your vault?</source>
        <translation>هل تريد حذفه من خزنتك؟</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened.</source>
        <translation>تعذّر فتح المستند [%1].</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>لم يتم تحديد تطبيق افتراضي لفتح المستند [%1]</translation>
    </message>
    <message>
        <source>Choose application...</source>
        <translation>اختيار تطبيق...</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>ملفات التطبيقات (*.desktop)</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>كلمة المرور الحالية التي أدخلتها غير صالحة. الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The password of the vault %1 could not be changed: its key file could not be written. Its current password is still in force.</source>
        <translation>تعذّر تغيير كلمة مرور الخزنة %1: تعذّرت كتابة ملف مفتاحها. لا تزال كلمة مرورها الحالية سارية.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>الرجاء تحديد موقع للخزنة الجديدة:</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault. A vault name must not be empty or contain the character &quot;|&quot;.</source>
        <translation>لا يمكن استخدام الاسم &quot;%1&quot; لخزنة. يجب ألا يكون اسم الخزنة فارغًا أو يحتوي على الحرف &quot;|&quot;.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>لا يمكن إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>توجد بالفعل خزنة بالاسم الذي حددته. حدد اسمًا مختلفًا للخزنة وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The folder %1 already contains a vault. Please choose another folder.</source>
        <translation>يحتوي المجلد %1 بالفعل على خزنة. الرجاء اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذّرت كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source>The new vault could not be written to %1, so it was not created.</source>
        <translation>تعذّرت كتابة الخزنة الجديدة في %1، لذا لم يتم إنشاؤها.</translation>
    </message>
    <message>
        <source>The vault in %1 is damaged: its version file cannot be read.</source>
        <translation>الخزنة الموجودة في %1 تالفة: لا يمكن قراءة ملف إصدارها.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - توجد بالفعل خزنة بالاسم الذي حددته. حدد اسمًا مختلفًا للخزنة وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.</source>
        <translation> - توجد بالفعل خزنة بالاسم نفسه.</translation>
    </message>
    <message>
        <source> - This vault name cannot be used on this computer.</source>
        <translation> - لا يمكن استخدام اسم الخزنة هذا على هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>الرجاء إدخال اسم جديد</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault.</source>
        <translation>لا يمكن استخدام الاسم &quot;%1&quot; لخزنة.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>أدخل كلمة المرور لفتح قفل الخزنة:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>الرجاء المحاولة مرة أخرى وإدخال كلمة مرور</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read, so the vault cannot be added.</source>
        <translation>لا يمكن قراءة ملف مفتاح هذه الخزنة، لذا لا يمكن إضافة الخزنة.</translation>
    </message>
    <message>
        <source>The vault in this folder is not encrypted, so it cannot be added.</source>
        <translation>الخزنة الموجودة في هذا المجلد غير مشفّرة، لذا لا يمكن إضافتها.</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>لا يحتوي المجلد المحدد على خزنة.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>الرجاء اختيار مجلد الخزنة (أو الخزائن) الموجودة:</translation>
    </message>
    <message>
        <source>The vault in %1 could not be loaded, so it was not added.</source>
        <translation>تعذّر تحميل الخزنة الموجودة في %1، لذا لم تتم إضافتها.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>تعذّرت إضافة هذه الخزنة. الخطأ هو: %1</translation>
    </message>
    <message>
        <source>The version file of the vault in %1 cannot be read.</source>
        <translation>لا يمكن قراءة ملف إصدار الخزنة الموجودة في %1.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>هل تريد بالتأكيد إزالة الخزنة المحددة؟</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into the vault %1, so it stays in the list:
%2</source>
        <translation>تعذّر حفظ التغييرات على هذه الملفات في الخزنة %1، لذا ستبقى في القائمة:
%2</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it stays in the list with its changes.</source>
        <translation>تعذّر حفظ الخزنة %1، لذا ستبقى في القائمة مع تغييراتها.</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>العنصر المحدد ليس خزنة.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>تلميح كلمة المرور</translation>
    </message>
    <message>
        <source>The application %1 could not be started.</source>
        <translation>تعذّر تشغيل التطبيق %1.</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - إنشاء كلمة المرور</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>لا يمكن لـ %1 المتابعة لوجود خزنة بالفعل على محرك الأقراص المحمول. الرجاء إزالتها والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>توجد خزنة بالفعل على محرك الأقراص المحمول. هل تريد استخدام تلك الخزنة؟</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>لم يُعثر على ملف فهرس لهذه الخزنة. الرجاء تشغيل الإصلاح!</translation>
    </message>
    <message>
        <source>Enter the password again:</source>
        <translation>أدخل كلمة المرور مرة أخرى:</translation>
    </message>
    <message>
        <source>The vault&apos;s key file cannot be read.</source>
        <translation>لا يمكن قراءة ملف مفتاح الخزنة.</translation>
    </message>
    <message>
        <source>The passwords do not match. Do you want to try again?</source>
        <translation>كلمتا المرور غير متطابقتين. هل تريد المحاولة مرة أخرى؟</translation>
    </message>
    <message>
        <source>The vault on the flash drive is not encrypted, so it cannot be used.</source>
        <translation>الخزنة الموجودة على محرك الأقراص المحمول غير مشفّرة، لذا لا يمكن استخدامها.</translation>
    </message>
    <message>
        <source>The folder on the flash drive is not a complete vault.</source>
        <translation>المجلد الموجود على محرك الأقراص المحمول ليس خزنة كاملة.</translation>
    </message>
    <message>
        <source>The vault on the flash drive is damaged and cannot be opened.</source>
        <translation>الخزنة الموجودة على محرك الأقراص المحمول تالفة ولا يمكن فتحها.</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>كلمة المرور غير صحيحة. الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>لقد تجاوزت الحد الأقصى لمحاولات تسجيل الدخول (10). يجب الانتظار دقيقة واحدة قبل محاولة تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>فشلت قراءة ملف أنظمة الملفات (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>الخزنة مفقودة من محرك الأقراص المحمول، هل تريد إنشاء خزنة جديدة؟</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be created.</source>
        <translation>لا يمكن إنشاء مجلد الخزنة %1.</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation type="vanished">%1 غير متوفر في هذا الإصدار.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>تعذّر تحميل هذه الخزنة، فقد تكون موجودة على كمبيوتر آخر أو أن ملف الخزنة الأصلي أُزيل يدويًا. الخطأ هو: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>الرجاء الانتظار حتى يكتمل إنشاء فهرس البحث...</translation>
    </message>
    <message>
        <source>%1 must be started from its USB flash drive.</source>
        <translation>يجب تشغيل %1 من محرك أقراص USB المحمول الخاص به.</translation>
    </message>
    <message>
        <source>%1 cannot create its private folder for opened files:
%2</source>
        <translation>لا يستطيع %1 إنشاء مجلده الخاص للملفات المفتوحة:
%2</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>تم تمكين التسجيل. سيتم إنشاء ملف السجل هنا:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>A vault from a previous version was detected.
Please check the Brelwick website for upgrade instructions.</source>
        <translation>تم اكتشاف خزنة من إصدار سابق.
الرجاء مراجعة موقع Brelwick على الويب للاطلاع على إرشادات الترقية.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - اتفاقية ترخيص المستخدم النهائي</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - طريقة الاستخدام</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>، حماية الخزنة: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% مستخدمة)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>متاحة على القرص من أصل</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>لا يمكن لـ %1 المتابعة لأن محرك أقراص USB المستخدم قد أُزيل. انقر فوق موافق للخروج من %1</translation>
    </message>
    <message>
        <source>The drive of these opened files was removed, so changes to them can no longer be saved into their vault. Their unencrypted copies are kept here:
%1</source>
        <translation>أُزيل محرك الأقراص الذي يحمل هذه الملفات المفتوحة، لذا لم يعد من الممكن حفظ التغييرات عليها في خزنتها. نسخها غير المشفّرة محفوظة هنا:
%1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>الخزنة تالفة!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>تم اكتشاف تلف في الخزنة. هل تريد محاولة إصلاح الخزنة الآن؟</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>الإصلاح الآن</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>الإصلاح لاحقًا</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>إزالة الملفات اليتيمة</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>جارٍ التشفير...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>لا يستطيع التطبيق إضافة المزيد من الملفات لأن قرص الخزنة ممتلئ.</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>نعم للكل</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>The vault %1 is no longer available, so the batch was stopped before its end.</source>
        <translation>لم تعد الخزنة %1 متاحة، لذا أُوقفت الدفعة قبل اكتمالها.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so the moved files stay where they were.</source>
        <translation>تعذّر حفظ الخزنة %1، لذا ستبقى الملفات المنقولة في أماكنها.</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>الرجاء المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>The changes to [%1] are not yet in the vault: they could not be saved into it. The file opens as you left it, and its changes go into the vault with its next save.</source>
        <translation>التغييرات على [%1] ليست في الخزنة بعد: تعذّر حفظها فيها. سيُفتح الملف كما تركته، وستُحفظ تغييراته في الخزنة عند الحفظ التالي.</translation>
    </message>
    <message>
        <source>The password could not be changed: %1 Your current password is still in force.</source>
        <translation>تعذّر تغيير كلمة المرور: %1 لا تزال كلمة مرورك الحالية سارية.</translation>
    </message>
    <message>
        <source>the vault list could not be written.</source>
        <translation>تعذّرت كتابة قائمة الخزائن.</translation>
    </message>
    <message>
        <source>the password hint could not be stored.</source>
        <translation>تعذّر تخزين تلميح كلمة المرور.</translation>
    </message>
    <message>
        <source>the change could not be recorded on the drive.</source>
        <translation>تعذّر تسجيل التغيير على محرك الأقراص.</translation>
    </message>
    <message>
        <source>Your password has been changed, but the key files of these vaults could not be written: %1. Adding them on another computer still needs your previous password.</source>
        <translation>تم تغيير كلمة مرورك، لكن تعذّرت كتابة ملفات المفاتيح لهذه الخزائن: %1. لا تزال إضافتها على كمبيوتر آخر تتطلب كلمة مرورك السابقة.</translation>
    </message>
    <message>
        <source>Its files stay on the drive; Add Existing Vault brings it back.</source>
        <translation>تبقى ملفاتها على محرك الأقراص، ويمكن استعادتها باستخدام إضافة خزنة موجودة.</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - حول</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. Try again, or quit and lose its latest changes?</source>
        <translation>تعذّر حفظ الخزنة %1. هل تريد إعادة المحاولة، أم الخروج وفقدان أحدث تغييراتها؟</translation>
    </message>
    <message>
        <source>The list of vaults on this drive does not open these vaults, so they stay closed:
%1</source>
        <translation>قائمة الخزائن على محرك الأقراص هذا لا تفتح هذه الخزائن، لذا ستبقى مغلقة:
%1</translation>
    </message>
    <message>
        <source>The lock file %1 is not a readable file (it may be a folder or a link, or its permissions forbid reading it). Remove it or repair its permissions, then start %2 again.</source>
        <translation>ملف القفل %1 ليس ملفًا قابلًا للقراءة (قد يكون مجلدًا أو ارتباطًا، أو أن أذوناته تمنع قراءته). احذفه أو أصلح أذوناته، ثم شغّل %2 مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 was started from this drive on the computer &quot;%2&quot; on %3 and has not ended there properly, or still runs there.

Take over? Only do so when %1 no longer runs on &quot;%2&quot;.</source>
        <translation>تم تشغيل %1 من هذا المحرك على الكمبيوتر &quot;%2&quot; في %3 ولم يُغلق هناك بشكل صحيح، أو أنه لا يزال يعمل هناك.

هل تريد تولي القفل؟ افعل ذلك فقط إذا لم يعد %1 يعمل على &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>تولي القفل</translation>
    </message>
    <message>
        <source>The key files of these vaults still could not be written: %1. Adding them on another computer still needs an earlier password until there is room on their drive.</source>
        <translation>لا تزال كتابة ملفات المفاتيح لهذه الخزائن متعذّرة: %1. ستظل إضافتها على كمبيوتر آخر تتطلب كلمة مرور سابقة إلى أن تتوفر مساحة على محرّكها.</translation>
    </message>
    <message>
        <source>[%1] cannot be pasted here: it was copied or cut in a vault with another key. Items not pasted: %2.</source>
        <translation>لا يمكن لصق [%1] هنا: تم نسخه أو قصه في خزنة بمفتاح آخر. العناصر التي لم تُلصق: %2.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1]. Files not extracted: %2.</source>
        <translation>توقف الاستخراج عند [%1]. الملفات التي لم تُستخرج: %2.</translation>
    </message>
    <message>
        <source>The files cannot be extracted to [%1]: they need %2, but its disk has only %3 free.</source>
        <translation>لا يمكن استخراج الملفات إلى [%1]: فهي تحتاج إلى %2، لكن القرص لا يتوفر فيه سوى %3.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1] because the disk is full. Files not extracted: %2.</source>
        <translation>توقف الاستخراج عند [%1] لأن القرص ممتلئ. الملفات التي لم تُستخرج: %2.</translation>
    </message>
    <message>
        <source>The vault holds another item of the same name in the same folder, so [%1] was not extracted. Items not extracted: %2.</source>
        <translation>تحتوي الخزنة على عنصر آخر بالاسم نفسه في المجلد نفسه، لذلك لم يُستخرج [%1]. العناصر التي لم تُستخرج: %2.</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: cannot write %2: %3</source>
        <translation>لا يمكن فتح الملف [%1]: تعذرت الكتابة إلى %2: %3</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: %2</source>
        <translation>لا يمكن فتح الملف [%1]: %2</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>جارٍ نقل العناصر...</translation>
    </message>
    <message>
        <source>The drive of the vault %1 was removed, so [%2] was not added. Files not added: %3.</source>
        <translation>أُزيل محرك الخزنة %1، لذا لم تُضف [%2]. الملفات التي لم تُضف: %3.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so [%2] was not added. Files not added: %3.</source>
        <translation>تعذر حفظ الخزنة %1، لذا لم تُضف [%2]. الملفات التي لم تُضف: %3.</translation>
    </message>
    <message>
        <source>Hidden items in the chosen folders were not added: %1.</source>
        <translation>لم تُضف العناصر المخفية في المجلدات المختارة: %1.</translation>
    </message>
    <message>
        <source>Links to folders were not followed: %1.</source>
        <translation>لم تُتبع الروابط إلى المجلدات: %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>لا يمكن إنشاء المجلد %1
الخطأ: %2</translation>
    </message>
    <message>
        <source>The new name must not be empty.</source>
        <translation>يجب ألا يكون الاسم الجديد فارغًا.</translation>
    </message>
    <message>
        <source>The folder %1 lies inside the vault folder %2. Please choose a folder outside every vault.</source>
        <translation>يقع المجلد %1 داخل مجلد الخزنة %2. الرجاء اختيار مجلد خارج كل الخزنات.</translation>
    </message>
    <message>
        <source>The folder %1 is the settings folder of %2. Please choose another folder.</source>
        <translation>المجلد %1 هو مجلد إعدادات %2. الرجاء اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>The folder %1 holds the settings folder of %2. Please choose another folder.</source>
        <translation>يحتوي المجلد %1 على مجلد إعدادات %2. الرجاء اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.</source>
        <translation>يحتوي المجلد %1 على مجلد الخزنة %2. الرجاء اختيار مجلد لا يحتوي على أي خزنة.</translation>
    </message>
    <message>
        <source>These folders beside your vaults have the names a restore gives its copies, but nothing proves that a restore left them, so they were kept:
%1
Look through them and remove them yourself when you no longer need them.</source>
        <translation>تحمل هذه المجلدات بجوار خزناتك الأسماء التي تمنحها الاستعادة لنسخها، لكن لا شيء يثبت أن استعادةً تركتها، لذلك تم الاحتفاظ بها:
%1
تفحّصها واحذفها بنفسك عندما لا تعود بحاجة إليها.</translation>
    </message>
    <message>
        <source>These entries of the list of vaults were not opened, and nothing was written for them:
%1</source>
        <translation>لم تُفتح هذه الإدخالات من قائمة الخزائن، ولم يُكتب شيء لها:
%1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>مجلد واحد لأعلى</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Switch between the panes</source>
        <translation>التبديل بين الأجزاء</translation>
    </message>
    <message>
        <source>Context menu of the current item</source>
        <translation>قائمة السياق للعنصر الحالي</translation>
    </message>
    <message>
        <source>a special file (a pipe, a socket or a device)</source>
        <translation>ملف خاص (أنبوب أو مقبس أو جهاز)</translation>
    </message>
    <message>
        <source>a folder that cannot be read</source>
        <translation>مجلد لا يمكن قراءته</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>اسم لا يمكن حفظه</translation>
    </message>
    <message>
        <source>changed while it was added</source>
        <translation>تغيّر أثناء إضافته</translation>
    </message>
    <message>
        <source>%1 of the chosen items were not added. The details name each one and why.</source>
        <translation>لم يُضف %1 من العناصر المختارة. تذكر التفاصيل كلًّا منها وسببه.</translation>
    </message>
    <message>
        <source>The file being added: %1</source>
        <translation>الملف الذي تجري إضافته: %1</translation>
    </message>
    <message>
        <source>Items not added: %1.</source>
        <translation>العناصر التي لم تُضف: %1.</translation>
    </message>
    <message>
        <source>Files opened from your vaults were still open in other programs at the lock. What they saved before is in the vault; what they save now is kept encrypted until you log in.</source>
        <translation>كانت ملفات مفتوحة من خزائنك لا تزال مفتوحة في برامج أخرى عند القفل. ما حفظته من قبل موجود في الخزنة؛ وما تحفظه الآن يبقى مشفرًا حتى تسجيل الدخول.</translation>
    </message>
    <message>
        <source>The lock stopped a synchronization before it ended; what it had copied is kept. Start it again to finish it.</source>
        <translation>أوقف القفل مزامنة قبل انتهائها؛ ما نسخته يبقى محفوظًا. ابدأها مرة أخرى لإكمالها.</translation>
    </message>
    <message>
        <source>These files were open in other programs at the lock:
%1</source>
        <translation>كانت هذه الملفات مفتوحة في برامج أخرى عند القفل:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock is now in the vault:
%1</source>
        <translation>ما حُفظ فيها بعد القفل أصبح الآن في الخزنة:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock could not be put into the vault; it is kept and tried again with the next save and at the next login:
%1</source>
        <translation>ما حُفظ فيها بعد القفل تعذّر وضعه في الخزنة؛ وهو محفوظ وتُعاد المحاولة مع الحفظ التالي وعند تسجيل الدخول التالي:
%1</translation>
    </message>
    <message>
        <source>Your password has been changed, but saves made while the window was locked could not be written again for it; they open with your previous password only.</source>
        <translation>تم تغيير كلمة المرور، لكن تعذرت إعادة كتابة ما حُفظ أثناء قفل النافذة لها؛ لا يُفتح إلا بكلمة المرور السابقة.</translation>
    </message>
    <message>
        <source>Another program changed the same files in this vault at the same time. This program&apos;s versions are kept:
%1</source>
        <translation>غيّر برنامج آخر الملفات نفسها في هذه الخزنة في الوقت نفسه. نُسخ هذا البرنامج محفوظة:
%1</translation>
    </message>
    <message>
        <source>The other program&apos;s versions are kept beside them:
%1</source>
        <translation>نُسخ البرنامج الآخر محفوظة بجانبها:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[اختر اللغة]</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>بحث...</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>خزنتي</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>جهازي</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>أدوات</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>شريط الأدوات الرئيسي</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>خزنة جديدة</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>محرك أقراص محمول جديد</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>قطع اتصال الخزنة</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>List</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>أيقونات</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>تفاصيل</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>الحصول على الدعم عبر الإنترنت...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>إزالة المجلد</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>حفظ الملفات في</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>إضافة خزنة موجودة</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>نقل إلى مجلد...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>إظهار الإصدارات السابقة</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>الانتقال إلى المجلد الرئيسي</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>نسخ البيانات احتياطيًا</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>استعادة البيانات</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>خيارات...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>خصائص</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>إظهار في Finder</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>نسخ الخزنة احتياطيًا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>لا يمكن أن يكون تلميح كلمة المرور مطابقًا لكلمة المرور</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>الرجاء استخدام أحرف إنجليزية</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>محرك أقراص USB محمول</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>جارٍ نقل العنصر...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>لا يمكن النقل</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>جارٍ نقل الملف...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>جارٍ نسخ الملف...</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>اسم فئة غير صالح في الأرشيف.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك الأقراص</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>أضف خزنة هنا</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>أضف ملفًا أو أنشئ مجلدًا هنا</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>ملفاتي المحمية</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>اسم عنصر مكرر.</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>جارٍ معالجة العناصر...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>جارٍ نسخ العنصر...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>يوجد بالفعل عنصر بالاسم نفسه في هذا الموقع. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> نعم </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>نعم للكل</translation>
    </message>
    <message>
        <source> No </source>
        <translation> لا </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>فشل النقل</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>فشل النسخ</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>MorVaneLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>رمز استجابة خاطئ.</translation>
    </message>
</context>
<context>
    <name>MorvaneLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>تسجيل دخول المستخدم</translation>
    </message>
    <message>
        <source>Varnel Charger</source>
        <translation>Varnel Charger</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>أدخل عنوان بريدك الإلكتروني:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>أدخل كلمة المرور:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>لإعادة تعيين كلمة المرور انقر فوق الارتباط أدناه</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>إعادة تعيين كلمة المرور</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>كلمة المرور ومعرّف البريد الإلكتروني غير صحيحين، الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>كلمة المرور أو البريد الإلكتروني فارغ. الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>تعذّر الوصول إلى خدمة تسجيل الدخول السحابي، الرجاء التحقق من اتصالك بالإنترنت.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>تم تجاوز الحد الأقصى لعدد المحاولات. الرجاء الانتظار دقيقة واحدة ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>كلمة المرور أو البريد الإلكتروني غير صحيح. الرجاء المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>MorvaneRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <source>Welcome to Brelwick!</source>
        <translation>مرحبًا بك في Brelwick!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>باستخدام هذا المنتج يمكنك المساعدة على حماية مستنداتك وصورك وملفاتك الثمينة الأخرى بكلمة مرور! ويمكنك أيضًا نسخ بياناتك احتياطيًا باستخدام أداة النسخ الاحتياطي المضمّنة.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>مرحبًا بك في معالج الجهاز الجديد.

سيرشدك هذا المعالج خلال عملية تكوين محرك أقراص محمول جديد مستقل.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>الرجاء تحديد محرك أقراص USB من القائمة أدناه </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك الأقراص</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>معرّف الجهاز</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Pellmark is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>يقوم Pellmark بتنزيل البيانات ونسخها لجعل محرك أقراص USB المحمول قابلاً للنقل. قد تستغرق هذه العملية عدة دقائق</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>جارٍ تنزيل ملفات الإعداد</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>جارٍ نسخ البيانات إلى محرك الأقراص المحمول</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>تم تكوين الجهاز بنجاح!

يمكنك الآن إغلاق هذا المعالج وإزالة الجهاز.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - محرك أقراص محمول جديد</translation>
    </message>
    <message>
        <source>This drive is already in use: it holds the settings of %1. Please choose another drive.</source>
        <translation>محرك الأقراص هذا قيد الاستخدام بالفعل: فهو يحمل إعدادات %1. الرجاء اختيار محرك أقراص آخر.</translation>
    </message>
    <message>
        <source>This drive already holds a list of vaults. Please choose another drive.</source>
        <translation>يحمل محرك الأقراص هذا بالفعل قائمة خزائن. الرجاء اختيار محرك أقراص آخر.</translation>
    </message>
    <message>
        <source>This drive already holds a vault. Please choose another drive.</source>
        <translation>يحمل محرك الأقراص هذا بالفعل خزنة. الرجاء اختيار محرك أقراص آخر.</translation>
    </message>
    <message>
        <source>This drive cannot be written to. Please choose another drive.</source>
        <translation>لا يمكن الكتابة على محرك الأقراص هذا. الرجاء اختيار محرك أقراص آخر.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>فشل: %1</translation>
    </message>
    <message>
        <source>%1 cannot be created on the drive.</source>
        <translation>لا يمكن إنشاء %1 على محرك الأقراص.</translation>
    </message>
    <message>
        <source>The setup files could not be read.</source>
        <translation>تعذّرت قراءة ملفات الإعداد.</translation>
    </message>
    <message>
        <source>Writing %1 failed. The drive may be full.</source>
        <translation>فشلت كتابة %1. قد يكون محرك الأقراص ممتلئًا.</translation>
    </message>
    <message>
        <source>The drive could not be prepared: %1</source>
        <translation>تعذّر تجهيز محرك الأقراص: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>لا يمكن إنشاء المجلد %1 على محرك الأقراص.</translation>
    </message>
    <message>
        <source>Unable to write vault structure.</source>
        <translation>تعذّرت كتابة بنية الخزنة.</translation>
    </message>
    <message>
        <source>The list of vaults could not be written to the drive.</source>
        <translation>تعذّرت كتابة قائمة الخزائن على محرك الأقراص.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذّرت كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written to the drive.</source>
        <translation>تعذّرت كتابة ملف مفتاح الخزنة الجديدة على محرك الأقراص.</translation>
    </message>
    <message>
        <source>This drive already holds a folder %1 that is not the program&apos;s. Please choose another drive.</source>
        <translation>يحتوي محرك الأقراص هذا بالفعل على مجلد %1 لا يخص البرنامج. يرجى اختيار محرك أقراص آخر.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>المهل</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>مهلة التطبيق</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>المهلة بالدقائق:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = المهلة معطّلة</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>انتهاء صلاحية كلمة المرور</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>انتهاء الصلاحية بالأيام:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>التأكيد</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>تأكيد حذف الملفات</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>الاستعادة إلى الافتراضي</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>التشفير</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>طريقة التشفير المفضلة:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 بت</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 بت</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 بت</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 بت</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>المواقع</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>خيارات النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>موقع النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>بيانات التطبيق</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>مستنداتي</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>الاحتفاظ بالنسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>تمكين الاحتفاظ التلقائي بالنسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>عدد النسخ الاحتياطية المحتفظ بها:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>خيارات التحميل</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>موقع التحميل</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>يتيح تمكين هذا الخيار للمستخدم تغيير كلمة مرور كل خزنة على حدة.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>تمكين خيار كلمة مرور منفصلة للخزنة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>ستحتاج إلى إعادة تشغيل التطبيق حتى تسري هذه التغييرات</translation>
    </message>
    <message>
        <source>The settings could not be saved. They apply until the application ends.</source>
        <translation>تعذّر حفظ الإعدادات. ستظل سارية حتى إنهاء التطبيق.</translation>
    </message>
</context>
<context>
    <name>ProblemReportSender</name>
    <message>
        <source>Sending Report. . .</source>
        <translation>جارٍ إرسال التقرير. . .</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>حدث خطأ أثناء إرسال التقرير!
%2 (%1)</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>تم إرسال التقرير بنجاح!</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>إرسال التقرير</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Quit and lose the changes</source>
        <translation>الخروج وفقدان التغييرات</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReplyGuard</name>
    <message>
        <source>The answer of the server is larger than %1 bytes</source>
        <translation>حجم رد الخادم أكبر من %1 بايت</translation>
    </message>
    <message>
        <source>The transfer is too slow: it was ended after %1 seconds</source>
        <translation>النقل بطيء جدًا: تم إنهاؤه بعد %1 ثانية</translation>
    </message>
    <message>
        <source>The server did not complete its answer within %1 seconds</source>
        <translation>لم يُكمل الخادم رده خلال %1 ثانية</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source> - User Login</source>
        <translation> - تسجيل دخول المستخدم</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;مرحبًا بك في معالج الاستعادة.&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;br/&gt;سيرشدك هذا المعالج خلال عملية استعادة البيانات الحالية من نسخة احتياطية سابقة.&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>الرجاء اختيار الموقع المراد استعادته من ملف النسخة الاحتياطية والنقر فوق &apos;التالي&apos; للمتابعة.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;الرجاء تحديد النسخة الاحتياطية المراد استعادتها والنقر فوق &apos;التالي&apos; للمتابعة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>العمر</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;مفتاح التشفير للنسخة الاحتياطية المحددة غير متوفر. &lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;توجد نسخة من المفتاح في النسخة الاحتياطية، لكنها محمية بكلمة مرور.&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;الرجاء إدخال كلمة المرور التي كانت مستخدمة عند إنشاء النسخة الاحتياطية والنقر فوق &apos;التالي&apos; للمتابعة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;كلمة المرور:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;لقد أدخلت كلمة مرور غير صحيحة. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;الرجاء الرجوع والمحاولة مرة أخرى.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;بالنقر فوق &apos;استعادة&apos; ستستبدل كل البيانات في الخزنة المحددة ببيانات من النسخة الاحتياطية.&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;انقر فوق &apos;رجوع&apos; إذا لزم إجراء أي تغييرات قبل المتابعة.&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;جارٍ استعادة بيانات النسخة الاحتياطية.&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;لا تتوفر ملفات نسخ احتياطي أخرى.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot;&gt;تمت استعادة البيانات بنجاح!&lt;br/&gt;&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;يمكنك الآن إغلاق هذا المعالج والوصول إلى البيانات المستعادة.&lt;/p&gt;&lt;p dir=&quot;rtl&quot;&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - معالج الاستعادة</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>حدد الخزنة المراد استعادتها</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>خزنة أخرى غير مدرجة</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; in %2 will be replaced.</source>
        <translation>سيتم استبدال الخزنة &quot;%1&quot; الموجودة في %2.</translation>
    </message>
    <message>
        <source>The backup will become a new vault in a folder that you choose.</source>
        <translation>ستصبح النسخة الاحتياطية خزنة جديدة في مجلد تختاره.</translation>
    </message>
    <message>
        <source>There is no vault that the backup could replace.</source>
        <translation>لا توجد خزنة يمكن أن تستبدلها النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>The vault to restore is no longer in the list.</source>
        <translation>لم تعد الخزنة المراد استعادتها موجودة في القائمة.</translation>
    </message>
    <message>
        <source>The backup could not be restored.</source>
        <translation>تعذّرت استعادة النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>الرجاء اختيار المجلد الذي تريد حفظ الخزنة فيه.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was changed.</source>
        <translation>تعذّر نسخ النسخة الاحتياطية بالكامل. لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>The backup does not hold a vault that opens with its key. Nothing was changed.</source>
        <translation>لا تحتوي النسخة الاحتياطية على خزنة تُفتح بمفتاحها. لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>The files of the vault folder could not be carried over. Nothing was changed.</source>
        <translation>تعذّر نقل ملفات مجلد الخزنة. لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced. Nothing was changed.</source>
        <translation>تعذّر استبدال مجلد الخزنة. لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened. Nothing was changed.</source>
        <translation>تعذّر فتح الخزنة المستعادة. لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذّرت كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source>The chosen folder does not exist.</source>
        <translation>المجلد الذي تم اختياره غير موجود.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>منذ %n يوم</numerusform>
            <numerusform>منذ يوم واحد</numerusform>
            <numerusform>منذ يومين</numerusform>
            <numerusform>منذ %n أيام</numerusform>
            <numerusform>منذ %n يومًا</numerusform>
            <numerusform>منذ %n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup is damaged: %1 cannot be read. Nothing was changed.</source>
        <translation>النسخة الاحتياطية تالفة: لا يمكن قراءة %1. لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>The restore could not be taken back completely. Your previous vault is kept in the folder %1.</source>
        <translation>تعذّر التراجع عن الاستعادة بالكامل. خزنتك السابقة محفوظة في المجلد %1.</translation>
    </message>
    <message>
        <source>The restore could not be prepared. Nothing was changed.</source>
        <translation>تعذّر تحضير الاستعادة. لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>Your previous vault did not open again in the folder %1. The backup is still in %2.</source>
        <translation>لم تُفتح خزنتك السابقة مرة أخرى في المجلد %1. لا تزال النسخة الاحتياطية في %2.</translation>
    </message>
    <message>
        <source>The restore left the folder %1.</source>
        <translation>ترك الاستعادة المجلد %1.</translation>
    </message>
    <message>
        <source>&quot;Repair vault&quot; in the vault&apos;s properties or another restore can bring the vault back.</source>
        <translation>يمكن لـ &quot;إصلاح الخزنة&quot; في خصائص الخزنة أو لاستعادة أخرى إعادة الخزنة.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced.</source>
        <translation>تعذّر استبدال مجلد الخزنة.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened.</source>
        <translation>تعذّر فتح الخزنة المستعادة.</translation>
    </message>
    <message>
        <source>The restored vault could not be saved.</source>
        <translation>تعذّر حفظ الخزنة المستعادة.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Pellmark - New Version Available</source>
        <translation>Pellmark - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Pellmark - Updates configuration</source>
        <translation>Pellmark - تكوين التحديثات</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>كم مرة تريد التحقق من وجود تحديثات؟</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>مرة أسبوعيًا</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>كل أسبوعين</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>مرة شهريًا</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>التحقق من وجود تحديثات الآن</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>شكرًا لاستخدامك %1
أنت تستخدم %1 %2. لا تتوفر تحديثات حاليًا.
الرجاء المحاولة مرة أخرى لاحقًا.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>بدء مزامنة الملفات الآن.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>يوجد %n ملف للمزامنة.</numerusform>
            <numerusform>يوجد ملف واحد للمزامنة.</numerusform>
            <numerusform>يوجد ملفان للمزامنة.</numerusform>
            <numerusform>توجد %n ملفات للمزامنة.</numerusform>
            <numerusform>يوجد %n ملفًا للمزامنة.</numerusform>
            <numerusform>يوجد %n ملف للمزامنة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VaultIndexRepair</name>
    <message>
        <source>The vault folder %1 cannot be read; nothing was changed.</source>
        <translation>لا يمكن قراءة مجلد الخزنة %1؛ لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read; nothing was changed.</source>
        <translation>تعذّرت قراءة المجلد %1؛ لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>No content files were found in %1; nothing was changed.</source>
        <translation>لم يُعثر على ملفات محتوى في %1؛ لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>The vault key does not match its files</source>
        <translation>مفتاح الخزنة لا يطابق ملفاتها</translation>
    </message>
    <message>
        <source>The repaired index could not be saved; the vault&apos;s index files were left as they were.</source>
        <translation>تعذّر حفظ الفهرس المُصلَح؛ تُركت ملفات فهرس الخزنة كما كانت.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>اكتمل الإصلاح بنجاح.</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed.</source>
        <translation>تم إلغاء الإصلاح؛ لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>The vault changed while it was being repaired; nothing was changed.</source>
        <translation>تغيّرت الخزنة أثناء إصلاحها؛ لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>بدء إصلاح ملف الفهرس</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Items restored from folder indexes: %1
Items restored from content file headers: %2</source>
        <translation>العناصر المستعادة من فهارس المجلدات: %1
العناصر المستعادة من ترويسات ملفات المحتوى: %2</translation>
    </message>
</context>
<context>
    <name>ZELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>حدد مجلدًا هدفًا:</translation>
    </message>
</context>
<context>
    <name>ZELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>لا يمكن فتح الملف للقراءة %1
الخطأ: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>لا يمكن فتح الملف للكتابة %1
الخطأ: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>ليس ملفًا عاديًا.</translation>
    </message>
</context>
<context>
    <name>ZELFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>الملف %1 غير موجود</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>الملف [%1] غير صالح ولا يمكن فتحه أو فك تشفيره. فهو إما تالف أو تم العبث به أو ينتمي إلى ترخيص آخر.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>يمكنك إما حذف مرجع الملف أو التحقق من توصيل محرك الأقراص والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>الملف [%1] مقفل.
الرجاء إغلاق التطبيق الذي يقفل هذا الملف ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>الملف المشفر غير موجود.</translation>
    </message>
</context>
<context>
    <name>ZELFileSystem</name>
    <message>
        <source>Invalid current item name.</source>
        <translation>اسم العنصر الحالي غير صالح.</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be read: the file is damaged or incomplete. It has been left unchanged.</source>
        <translation>تعذّرت قراءة قائمة خزائنك: الملف تالف أو غير مكتمل. تُرك دون تغيير.</translation>
    </message>
    <message>
        <source>%1: its folder holds the program&apos;s settings</source>
        <translation>%1: مجلده يحوي إعدادات البرنامج</translation>
    </message>
    <message>
        <source>%1: the same vault as %2 (the same id)</source>
        <translation>%1: الخزانة نفسها مثل %2 (المعرّف نفسه)</translation>
    </message>
    <message>
        <source>%1: the same folder as %2</source>
        <translation>%1: المجلد نفسه مثل %2</translation>
    </message>
</context>
<context>
    <name>ZELFileWatcher</name>
    <message>
        <source>%1 was changed in the vault while it was open here (by a synchronization or another program). Both versions are kept: your changes are saved beside it as %2, and further saves of the open file go there.</source>
        <translation>تم تغيير %1 في الخزنة بينما كان مفتوحًا هنا (بواسطة مزامنة أو برنامج آخر). يتم الاحتفاظ بالنسختين: تم حفظ تغييراتك بجانبه باسم %2، وعمليات الحفظ التالية للملف المفتوح تذهب إلى هناك.</translation>
    </message>
    <message>
        <source>The vault %1 is not available now: its drive or its folder is gone. The changes to %2 are kept in the working copy %3 and go into the vault with the next save once the vault is back.</source>
        <translation>الخزنة %1 غير متاحة الآن: محرك الأقراص أو المجلد الخاص بها لم يعد موجودًا. تبقى التغييرات على %2 في نسخة العمل %3 وتدخل الخزنة مع الحفظ التالي بعد عودة الخزنة.</translation>
    </message>
    <message>
        <source>The vault file of the working copy %1 is no longer there; the changes could not be saved into the vault.</source>
        <translation>لم يعد ملف الخزنة الخاص بنسخة العمل %1 موجودًا؛ تعذّر حفظ التغييرات في الخزنة.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation type="vanished">تعذّر حفظ الخزنة %1.</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into their vaults. The unencrypted copies are kept here:
%1</source>
        <translation>تعذّر حفظ التغييرات على هذه الملفات في خزائنها. النسخ غير المشفّرة محفوظة هنا:
%1</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: the vault %2 could not be saved.</source>
        <translation type="vanished">تعذر حفظ التغييرات على %1 في الخزنة: تعذر حفظ الخزنة %2.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: %2</source>
        <translation>تعذر حفظ التغييرات على %1 في الخزنة: %2</translation>
    </message>
</context>
<context>
    <name>ZELItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>جارٍ تحديث معلومات المجلد</translation>
    </message>
</context>
<context>
    <name>ZELProblemReport</name>
    <message>
        <source>A problem occured during the execution of this application.</source>
        <translation>حدثت مشكلة أثناء تشغيل هذا التطبيق.</translation>
    </message>
    <message>
        <source>Please click Ok to report this problem or Cancel to quit.</source>
        <translation>انقر على موافق للإبلاغ عن هذه المشكلة أو على إلغاء للخروج.</translation>
    </message>
    <message>
        <source>If you have this same problem more often and can tell us</source>
        <translation>إذا تكررت معك هذه المشكلة وكان بإمكانك إخبارنا</translation>
    </message>
    <message>
        <source>how to reproduce it, please contact %5</source>
        <translation>كيف يمكن تكرارها، فيرجى التواصل مع %5</translation>
    </message>
    <message>
        <source>Please download the latest beta from our download page and verify</source>
        <translation>يرجى تنزيل أحدث إصدار تجريبي من صفحة التنزيل لدينا والتحقق</translation>
    </message>
    <message>
        <source>if the problem is still in the latest beta. The download link for</source>
        <translation>مما إذا كانت المشكلة لا تزال موجودة فيه. يوجد رابط تنزيل</translation>
    </message>
    <message>
        <source>beta releases is at the bottom of the download page.</source>
        <translation>الإصدارات التجريبية في أسفل صفحة التنزيل.</translation>
    </message>
    <message>
        <source>Problem data:</source>
        <translation>بيانات المشكلة:</translation>
    </message>
    <message>
        <source>Filename: %1 (%2)</source>
        <translation>اسم الملف: %1 (%2)</translation>
    </message>
    <message>
        <source>Function: %3 condition %4</source>
        <translation>الدالة: %3 الشرط %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>حدثت مشكلة</translation>
    </message>
</context>
<context>
    <name>ZELProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>جارٍ التشفير...</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>الوقت المقدّر للاكتمال: 0.00 دقيقة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>الوقت المقدّر للاكتمال:</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>دقيقة</numerusform>
            <numerusform>دقيقة</numerusform>
            <numerusform>دقيقة</numerusform>
            <numerusform>دقائق</numerusform>
            <numerusform>دقيقة</numerusform>
            <numerusform>دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <translation>
            <numerusform>ثانية</numerusform>
            <numerusform>ثانية</numerusform>
            <numerusform>ثانية</numerusform>
            <numerusform>ثوانٍ</numerusform>
            <numerusform>ثانية</numerusform>
            <numerusform>ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>ساعة</numerusform>
            <numerusform>ساعة</numerusform>
            <numerusform>ساعة</numerusform>
            <numerusform>ساعات</numerusform>
            <numerusform>ساعة</numerusform>
            <numerusform>ساعة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZELPromisedMimeData</name>
    <message>
        <source>The items cannot be handed to the other program: their decrypted copies need %1, but the private folder for them, %2, has only %3 free.</source>
        <translation>لا يمكن تسليم العناصر إلى البرنامج الآخر: تحتاج نسخها المفكوكة التشفير إلى %1، لكن المجلد الخاص بها، %2، لا يتوفر فيه سوى %3.</translation>
    </message>
</context>
<context>
    <name>ZELSync</name>
    <message>
        <source>Sync failed: the vault %1 is not available, its drive or its folder is gone</source>
        <translation>فشلت المزامنة: الخزنة %1 غير متاحة، محرك الأقراص أو المجلد الخاص بها لم يعد موجودًا</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>فشلت المزامنة: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>جارٍ البدء...</translation>
    </message>
    <message>
        <source>Sync failed: the vault is not open</source>
        <translation>فشلت المزامنة: الخزنة غير مفتوحة</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>لم يتم تعريف نظراء للمزامنة.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Skipped %1: the folder holds the vault or lies inside it</source>
        <translation>تم تخطي %1: المجلد يحتوي على الخزنة أو يقع داخلها</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>فشلت قراءة ملف حالة المزامنة</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>فشلت المزامنة: النظير غير موجود</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>تعذّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>Skipped %1: the path leads outside the synchronized folder</source>
        <translation>تم تخطي %1: المسار يؤدي إلى خارج المجلد المتزامن</translation>
    </message>
    <message>
        <source>Skipped %1: a folder of that name is in the vault</source>
        <translation>تم تخطي %1: يوجد مجلد بهذا الاسم في الخزنة</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>فشلت كتابة ملف حالة المزامنة</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read (error %2).</source>
        <translation>لا يمكن قراءة مجلد الخزنة %1 (الخطأ %2).</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on a disk</source>
        <translation>تم تخطي %1: لا يمكن استخدام الاسم على قرص</translation>
    </message>
    <message>
        <source>Not synchronized, the names differ only in letter case: %1</source>
        <translation>لم تتم المزامنة، الأسماء تختلف في حالة الأحرف فقط: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on this disk</source>
        <translation>تم تخطي %1: لا يمكن استخدام الاسم على هذا القرص</translation>
    </message>
    <message>
        <source>Skipped %1: its modification time is not valid</source>
        <translation>تم تخطي %1: وقت تعديله غير صالح</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be stored in a vault</source>
        <translation>تم تخطي %1: لا يمكن تخزين الاسم في خزنة</translation>
    </message>
    <message>
        <source>Skipped %1: it changed on both sides and could not be renamed</source>
        <translation>تم تخطي %1: تغيّر على الجانبين وتعذّرت إعادة تسميته</translation>
    </message>
    <message>
        <source>Changed on both sides: the disk&apos;s version of %1 is kept as %2</source>
        <translation>تغيّر على الجانبين: تم الاحتفاظ بنسخة القرص من %1 باسم %2</translation>
    </message>
    <message>
        <source>Changed on both sides: the vault&apos;s version of %1 is kept as %2</source>
        <translation>تغيّر على الجانبين: تم الاحتفاظ بنسخة الخزنة من %1 باسم %2</translation>
    </message>
    <message>
        <source>The last synchronization was not completed: nothing is deleted this time, missing files are copied again</source>
        <translation>لم تكتمل المزامنة الأخيرة: لن يُحذف أي شيء هذه المرة، وسيُعاد نسخ الملفات المفقودة</translation>
    </message>
    <message>
        <source>Skipped, larger than 4 GiB, which this disk cannot hold: %1</source>
        <translation>تم التخطي، الحجم أكبر من 4 GiB ولا يمكن لهذا القرص استيعابه: %1</translation>
    </message>
    <message>
        <source>Sync failed: the files copied to the disk could not be written</source>
        <translation>فشلت المزامنة: تعذّرت كتابة الملفات المنسوخة إلى القرص</translation>
    </message>
    <message>
        <source>Sync failed: the vault could not be saved</source>
        <translation>فشلت المزامنة: تعذّر حفظ الخزنة</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>بدء المزامنة على %1 %2 مع %3</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>بدء الفحص على %1 %2 مع %3</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>نسخ %1 من الخزنة إلى القرص %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>نسخ %1 من القرص إلى الخزنة %2</translation>
    </message>
    <message>
        <source>Skipped, links are not followed: %1</source>
        <translation>تم التخطي، لا تُتبع الروابط: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the folder cannot be read</source>
        <translation>تم تخطي %1: لا يمكن قراءة المجلد</translation>
    </message>
    <message>
        <source>Skipped %1: it is not a regular file or folder</source>
        <translation>تم تخطي %1: ليس ملفًا عاديًا ولا مجلدًا</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied</source>
        <translation>تم تخطي %1: تغيّر أثناء نسخه</translation>
    </message>
    <message>
        <source>Skipped %1: its content in the vault is damaged or missing</source>
        <translation>تم تخطي %1: محتواه في الخزنة تالف أو مفقود</translation>
    </message>
    <message>
        <source>Skipped %1: it cannot be read (%2)</source>
        <translation>تم تخطي %1: لا يمكن قراءته (%2)</translation>
    </message>
    <message>
        <source>Skipped %1: it or its folder was removed from the disk during the run</source>
        <translation>تم تخطي %1: أُزيل هو أو مجلده من القرص أثناء التشغيل</translation>
    </message>
</context>
<context>
    <name>ZELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>تقدم المزامنة:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - المزامنة</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>جارٍ مزامنة الخزنة %1 من %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>لم تتم مزامنة أي عنصر</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>اكتملت المزامنة بنجاح.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>اكتمل الإصلاح بنجاح.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors. See the log for details.</source>
        <translation>انتهت المزامنة مع وجود أخطاء. راجع السجل للاطلاع على التفاصيل.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - التحقق من حذف الملف</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>سيتم حذف الملف المدرج أدناه نهائيًا. هل تريد المتابعة؟
لن تتمكن من استرداد هذا الملف إذا تابعت.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>عدم الحذف</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>تذكّر اختياري ولا تسألني مرة أخرى</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>ZELUpdateCheck</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>جارٍ التحقق من وجود تحديثات... الرجاء الانتظار</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - تكوين التحديث</translation>
    </message>
</context>
<context>
    <name>ZELUpdateDownload</name>
    <message>
        <source>Downloading the update...              </source>
        <translation>جارٍ تنزيل التحديث...              </translation>
    </message>
    <message>
        <source>there is no private temporary folder</source>
        <translation>لا يوجد مجلد مؤقت خاص</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>ليس اسم ملف صالحًا</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>لا تُقبل إلا عناوين https: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>تعذّر حفظ الملف %1: %2.</translation>
    </message>
    <message>
        <source>the signature is too large</source>
        <translation>التوقيع كبير جدًا</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>عمليات إعادة توجيه كثيرة جدًا</translation>
    </message>
    <message>
        <source>Redirect to an address that is not https refused: %1</source>
        <translation>تم رفض إعادة التوجيه إلى عنوان ليس https: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 %2</source>
        <translation>رد غير متوقع %1 %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>فشل: %1</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>فشل تنزيل التوقيع.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>فشل التثبيت.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>فشل تحديث التطبيق.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>سيطبّق التطبيق التحديث الآن ثم يعيد التشغيل.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>فشل تطبيق التحديث في تعيين الأذونات.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>فشل بدء تشغيل تطبيق التحديث.</translation>
    </message>
    <message>
        <source>The update offers version %1, which is older than the running version %2. It is not installed.</source>
        <translation>يعرض التحديث الإصدار %1، وهو أقدم من الإصدار الجاري %2. لن يتم تثبيته.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>فشل التنزيل</translation>
    </message>
</context>
<context>
    <name>ZelFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>اسم المجلد:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>إجمالي عدد الملفات:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>إجمالي مساحة التخزين:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>المسار الكامل:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ZelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>إصدار الخزنة:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>نوع التشفير:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>إجمالي عدد الملفات:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>إجمالي مساحة التخزين:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>المسار الفعلي الكامل:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>تعيين كلمة مرور الخزنة</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>إصلاح الخزنة</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>نظراء المزامنة:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>المجلد المحلي</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>مجلد الخزنة</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>The folder %1 cannot be synchronised with this vault: it holds the vault&apos;s own files or lies among them.</source>
        <translation>لا يمكن مزامنة المجلد %1 مع هذه الخزنة: فهو يحتوي على ملفات الخزنة نفسها أو يقع بينها.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>الرجاء اختيار مجلد للمزامنة معه:</translation>
    </message>
    <message>
        <source>The vault&apos;s key could not be confirmed on its index file. The vault password was not set.</source>
        <translation>تعذّر تأكيد مفتاح الخزنة في ملف فهرسها. لم يتم تعيين كلمة مرور الخزنة.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>الرجاء إدخال كلمة مرور جديدة لتشفير المفتاح:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>الرجاء المحاولة مرة أخرى وإدخال كلمة مرور</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be read. The vault password was not set.</source>
        <translation>تعذّرت قراءة ملف مفتاح الخزنة. لم يتم تعيين كلمة مرور الخزنة.</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be written. The vault password was not set.</source>
        <translation>تعذّرت كتابة ملف مفتاح الخزنة. لم يتم تعيين كلمة مرور الخزنة.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>هل تريد ترقية الخزنة إلى أحدث إصدار؟</translation>
    </message>
    <message>
        <source>The vault could not be upgraded; it keeps its format.</source>
        <translation>تعذّرت ترقية الخزنة؛ وستحتفظ بتنسيقها.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>تقدم الإصلاح</translation>
    </message>
</context>
<context>
    <name>morvane_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>اتفاقية ترخيص المستخدم النهائي</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>الرجاء قراءة اتفاقية الترخيص التالية بعناية</translation>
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
&lt;p dir=&quot;rtl&quot;&gt;&lt;b&gt;اتفاقية ترخيص المستخدم النهائي لبرنامج BRELWICK (نص مؤقت)&lt;/b&gt;&lt;/p&gt;
&lt;p dir=&quot;rtl&quot;&gt;تحل هذه الاتفاقية المؤقتة محل شروط الترخيص النهائية التي سيقدمها الناشر. وهي اتفاقية بينك وبين ناشر Brelwick (&quot;البرنامج&quot;) بشأن نسخة البرنامج الموجودة على محرك الأقراص هذا.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot;&gt;&lt;b&gt;1. الاستخدام.&lt;/b&gt; يجوز لك استخدام البرنامج على أي كمبيوتر توصّل به محرك الأقراص الذي يحمله، للاحتفاظ بملفاتك الخاصة في خزائن مشفّرة.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot;&gt;&lt;b&gt;2. بياناتك.&lt;/b&gt; يشفّر البرنامج ملفاتك بكلمة المرور الخاصة بك. ولا يمكن لأحد، بما في ذلك الناشر، استرداد ملفاتك بدونها. احتفظ بكلمة المرور في مكان آمن واحتفظ بنسخ احتياطية من خزائنك.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot;&gt;&lt;b&gt;3. القيود.&lt;/b&gt; لا يجوز لك بيع البرنامج أو تأجيره أو ترخيصه من الباطن أو إزالة إشعاراته.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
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
&lt;p dir=&quot;rtl&quot;&gt;&lt;b&gt;4. التحديثات واستخدام الشبكة.&lt;/b&gt; قد يتحقق البرنامج من وجود تحديثات وقد يرسل تقريرًا عن مشكلة فقط عندما توافق على ذلك. لا تُرسَل كلمات المرور والمفاتيح الخاصة بك أبدًا.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot;&gt;&lt;b&gt;5. إخلاء من الضمان.&lt;/b&gt; يتم توفير البرنامج &quot;كما هو&quot; دون أي ضمان من أي نوع، إلى الحد الذي يسمح به القانون.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot;&gt;&lt;b&gt;6. تحديد المسؤولية.&lt;/b&gt; إلى الحد الذي يسمح به القانون، لا يتحمل الناشر المسؤولية عن أي فقدان للبيانات أو أي ضرر آخر ينشأ عن استخدام البرنامج.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot;&gt;&lt;b&gt;7. الخصوصية.&lt;/b&gt; يرد وصف كيفية تعامل الناشر مع المعلومات الشخصية في بيان الخصوصية الخاص به.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot;&gt;بتحديد المربع أدناه، تؤكد أنك قرأت هذه الاتفاقية وتوافق عليها.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>لقد قرأت اتفاقية الترخيص وأوافق عليها وعلى </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>بيان الخصوصية</translation>
    </message>
</context>
<context>
    <name>morvane_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>حماية البيانات</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 طرق لحماية ملفاتك</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>اسحب الملفات وأفلتها على الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>انسخ الملفات والصقها على الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>انقر فوق زر &apos;إضافة ملفات&apos; لاستعراض الملفات وإضافتها</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>استخدم نسخ البيانات احتياطيًا لحماية بياناتك من الفقدان</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
</TS>
