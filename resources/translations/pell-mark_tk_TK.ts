<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tk_TK" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>privacy statement</source>
        <translation>gizlilik bildirimi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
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
        <translation>Parolayı Değiştir</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Geçerli parolanızı girin:</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Yeni parolanızı girin:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Yeni parolanızı yeniden girin:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Parola İpucu: (isteğe bağlı)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Parolanızı hatırlamanıza yardımcı olması için buraya bir parola ipucu yazabilirsiniz.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Size hatırlatacak kadar açık, ancak kimsenin parolanızı&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;tahmin edemeyeceği kadar belirsiz bir sözcük veya ifade seçin.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Örneğin: parolanız &amp;quot;SilverHarbour&amp;quot; ise ipucunuz &amp;quot;tekneler&amp;quot; olabilir.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Parola Gücü:</translation>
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
        <translation>6 karakterden uzun olsun</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Büyük ve küçük harf kullanın</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Rakam ve harf kullanın</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Özel karakter kullanın (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>Dosyayı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Bu soruyu bir daha sorma.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder?</source>
        <translation>Klasörü silmek istediğinizden emin misiniz?</translation>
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
        <translation>Parola Oluştur</translation>
    </message>
    <message>
        <source>font-size: 16pt; color: #535353;</source>
        <translation>font-size: 16pt; color: #535353;</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Parolanızı oluşturun:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Parolanızı doğrulayın:</translation>
    </message>
    <message>
        <source>color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</source>
        <translation type="vanished">color: #ff625a; font-family: &apos;HelveticaNeue&apos;; font-size: 10px; font-weight: 400;</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Parola İpucu: (isteğe bağlı)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;You can type a password hint here, to help you remember your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Try to pick a word or phrase that is clear enough to remind you, but vague&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;enough that nobody can guess your password.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(For example: if your password is &amp;quot;SilverHarbour&amp;quot;, your hint could be &amp;quot;boats&amp;quot;.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Parolanızı hatırlamanıza yardımcı olması için buraya bir parola ipucu yazabilirsiniz.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;Size hatırlatacak kadar açık, ancak kimsenin parolanızı&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;tahmin edemeyeceği kadar belirsiz bir sözcük veya ifade seçin.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;(Örneğin: parolanız &amp;quot;SilverHarbour&amp;quot; ise ipucunuz &amp;quot;tekneler&amp;quot; olabilir.)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Parola Gücü:</translation>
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
        <translation>6 karakterden uzun olsun</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Büyük ve küçük harf kullanın</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Rakam ve harf kullanın</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Özel karakter kullanın (#, $, !, %, &amp;&amp;, ^, *)</translation>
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
        <translation>Aygıtta boş alan kalmadı</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk kotası aşıldı</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Salt okunur dosya sistemi</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>İzin reddedildi</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>İşleme izin verilmiyor</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dosya adı çok uzun</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Böyle bir dosya ya da klasör yok</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Girdi/çıktı hatası</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Dosya zaten var</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Başka bir aygıta taşınamaz</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Bir klasör değil</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Bir klasör</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Çok fazla açık dosya var</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Uzak sunucuya bağlantı zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Yalnızca https adresleri kabul edilir: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 parolanızın süresi doldu. En yüksek güvenlik düzeyi için parolanızı sık sık değiştirmeniz önerilir. Şimdi değiştirmek ister misiniz?</translation>
    </message>
    <message>
        <source>This app is running on a Ravelin device and is in read-only mode.</source>
        <translation>Bu uygulama bir Ravelin aygıtında çalışıyor ve salt okunur moddadır.</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Buraya dosya eklenemez.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Şifrelenecek Dosyaları Seçin</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Şifrele</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 dosya adı, her platformda izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 içinde zaten şu adda bir dosya var: &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. Var olan dosyayı değiştirmek ister misiniz?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Seçilen dosya şifrelenemiyor. Bunun nedeni USB flash sürücünün dosya sistemindeki bir kısıtlama veya sürücünün dolu olması olabilir.</translation>
    </message>
    <message>
        <source>This app is running on an Varnel Charger and is in read-only mode.</source>
        <translation>Bu uygulama bir Varnel Charger üzerinde çalışıyor ve salt okunur moddadır.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Dosya kopyalanıyor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Öğe kopyalanıyor...</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Bu konumda aynı adda bir dosya zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>%1 kasası kaydedilemedi.</translation>
    </message>
    <message>
        <source>Waiting for another program that is saving the vault %1 ...</source>
        <translation>%1 kasasını kaydeden başka bir program bekleniyor ...</translation>
    </message>
    <message>
        <source>Waiting for the vault %1 to finish saving ...</source>
        <translation>%1 kasasının kaydedilmesinin bitmesi bekleniyor ...</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Yeni klasörünüz için bir ad girin:                    </translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>&apos;%1&apos; klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Buraya klasör oluşturamazsınız.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 klasör adı, her platformda izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Belirttiğiniz adda bir klasör zaten var. Farklı bir klasör adı belirtip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Yeni bir ad girin:                                        </translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Dosya adı uzantısı değişecek. Yeniden adlandırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Belirttiğiniz adda bir öğe zaten var. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Some files of the vault %1 could not be removed from %2.</source>
        <translation>%1 kasasının bazı dosyaları %2 konumundan kaldırılamadı.</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>[%1] adlı kasayı silmeyi seçtiniz. Bu kasadaki tüm dosyalar da silinecek. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Seçili öğeleri silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Seçili klasörü kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Seçili öğe bir klasör değil.</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Dosya silmeyi onayla</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Dosyaların dışa aktarılacağı klasörü seçin:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>%1 dosya adı, her platformda izin verilmeyen karakterler içerdiğinden kopyalanamıyor.</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1, seçili öğelerin bazılarını dışa aktaramıyor.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1, belirttiğiniz yolda klasör oluşturamıyor.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Klasörde zaten &apos;%1&apos; dosyası var. Var olan dosyayı değiştirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Şifre çözülüyor...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Dosya başvurusunu sil</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Seçili dosyalar şuraya dışa aktarıldı: [%1]</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>kasa klasörü yok</translation>
    </message>
    <message>
        <source>the backup folder could not be written</source>
        <translation>yedekleme klasörüne yazılamadı</translation>
    </message>
    <message>
        <source>a file could not be copied (the backup disk may be full)</source>
        <translation>bir dosya kopyalanamadı (yedekleme diski dolu olabilir)</translation>
    </message>
    <message>
        <source>no random data was available for the backup header</source>
        <translation>yedek üstbilgisi için rastgele veri alınamadı</translation>
    </message>
    <message>
        <source>the backup folder exists already</source>
        <translation>yedekleme klasörü zaten var</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>hata %1</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Kasanızda veri bulunmadığından yedeklenecek bir şey yok.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>%1 kasası yok.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it was not backed up.</source>
        <translation>%1 kasası kaydedilemediği için yedeklenmedi.</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed: %2.</source>
        <translation>%1 kasasının yedeklenmesi başarısız oldu: %2.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Yedekleniyor...</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>kasa kopyalanırken değişti</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Yedekleme başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Yedekleme konumunda hiç yedek dosyanız yok</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved.</source>
        <translation>Kasa listesi kaydedilemedi.</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Eşitlenecek dosyaların listesi alınıyor...</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Seçenekler</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Klasör Özellikleri</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Kasa Özellikleri</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Uygulama dosyayı yeniden adlandıramıyor</translation>
    </message>
    <message>
        <source>A file or folder cannot be copied or moved onto itself or into itself.</source>
        <translation>Bir dosya veya klasör kendi üzerine ya da kendi içine kopyalanamaz veya taşınamaz.</translation>
    </message>
    <message>
        <source>This vault is unlocked with the cloud account, which is not available in this version.</source>
        <translation>Bu kasanın kilidi bulut hesabıyla açılıyor; bulut hesabı bu sürümde kullanılamaz.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. Do you want to try again?</source>
        <translation>Bu kasanın parolası bu değil. Yeniden denemek istiyor musunuz?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Evet </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Hayır </translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Bu kasa yüklenemedi; başka bir bilgisayarda olabilir veya özgün kasa dosyası elle kaldırılmış olabilir.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Kasayı Yükle</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Kasanın konumuna erişilebiliyor ancak kasa yüklenemedi. Kasayı onarmayı denemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: its name or the name of a folder or vault above it cannot be used on this computer.</source>
        <translation>[%1] dosyası açılamıyor: adı ya da üstündeki bir klasörün veya kasanın adı bu bilgisayarda kullanılamaz.</translation>
    </message>
    <message>
        <source>The folder for the working copy of [%1] cannot be created.</source>
        <translation>[%1] için çalışma kopyası klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Bu dosya zaten açık veya kullanımda.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Lütfen dosyayı kilitleyen uygulamayı kapatıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>[%1] dosyası geçersiz; açılamıyor ve şifresi çözülemiyor. Dosya bozuk, üzerinde oynanmış veya başka bir lisansa ait.</translation>
    </message>
    <message>
        <source>Do you want to delete it from your vault?</source>
        <translation>Kasanızdan silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The document [%1] could not be opened.</source>
        <translation>[%1] belgesi açılamadı.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>[%1] belgesini açmak için varsayılan bir uygulama belirtilmemiş</translation>
    </message>
    <message>
        <source>Choose application...</source>
        <translation>Uygulama seçin...</translation>
    </message>
    <message>
        <source>Applications Files (*.desktop)</source>
        <translation>Uygulama Dosyaları (*.desktop)</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Parolayı değiştir</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Girilen geçerli parola yanlış. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>The password of the vault %1 could not be changed: its key file could not be written. Its current password is still in force.</source>
        <translation>%1 kasasının parolası değiştirilemedi: anahtar dosyası yazılamadı. Kasanın geçerli parolası hâlâ geçerlidir.</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Lütfen yeni kasa için bir konum seçin:</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault. A vault name must not be empty or contain the character &quot;|&quot;.</source>
        <translation>&quot;%1&quot; adı bir kasa için kullanılamaz. Kasa adı boş olamaz ve &quot;|&quot; karakterini içeremez.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Belirttiğiniz adda bir kasa zaten var. Farklı bir kasa adı belirtip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The folder %1 already contains a vault. Please choose another folder.</source>
        <translation>%1 klasöründe zaten bir kasa var. Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamıyor. Bu program devam edemez.</translation>
    </message>
    <message>
        <source>The new vault could not be written to %1, so it was not created.</source>
        <translation>Yeni kasa %1 konumuna yazılamadığı için oluşturulmadı.</translation>
    </message>
    <message>
        <source>The vault in %1 is damaged: its version file cannot be read.</source>
        <translation>%1 konumundaki kasa hasarlı: sürüm dosyası okunamıyor.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Belirttiğiniz adda bir kasa zaten var. Farklı bir kasa adı belirtip yeniden deneyin.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.</source>
        <translation> - Aynı adda bir kasa zaten var.</translation>
    </message>
    <message>
        <source> - This vault name cannot be used on this computer.</source>
        <translation> - Bu kasa adı bu bilgisayarda kullanılamaz.</translation>
    </message>
    <message>
        <source>Please enter a new name</source>
        <translation>Lütfen yeni bir ad girin</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a vault.</source>
        <translation>&quot;%1&quot; adı bir kasa için kullanılamaz.</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Kasanın kilidini açmak için parolanızı girin:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Lütfen yeniden deneyin ve bir parola girin</translation>
    </message>
    <message>
        <source>The key file of this vault cannot be read, so the vault cannot be added.</source>
        <translation>Bu kasanın anahtar dosyası okunamadığından kasa eklenemiyor.</translation>
    </message>
    <message>
        <source>The vault in this folder is not encrypted, so it cannot be added.</source>
        <translation>Bu klasördeki kasa şifreli olmadığından eklenemiyor.</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Seçilen klasörde kasa yok.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Lütfen var olan kasanızın klasörünü seçin:</translation>
    </message>
    <message>
        <source>The vault in %1 could not be loaded, so it was not added.</source>
        <translation>%1 konumundaki kasa yüklenemediği için eklenmedi.</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Bu kasa eklenemiyor. Hata: %1</translation>
    </message>
    <message>
        <source>The version file of the vault in %1 cannot be read.</source>
        <translation>%1 konumundaki kasanın sürüm dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Seçili kasayı kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into the vault %1, so it stays in the list:
%2</source>
        <translation>Bu dosyalardaki değişiklikler %1 kasasına kaydedilemediği için kasa listede kalıyor:
%2</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so it stays in the list with its changes.</source>
        <translation>%1 kasası kaydedilemediği için değişiklikleriyle birlikte listede kalıyor.</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Seçili öğe bir kasa değil.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Parola İpucu</translation>
    </message>
    <message>
        <source>The application %1 could not be started.</source>
        <translation>%1 uygulaması başlatılamadı.</translation>
    </message>
    <message>
        <source> - Create Password</source>
        <translation> - Parola Oluştur</translation>
    </message>
    <message>
        <source>%1 cannot continue as there is already a vault on the flash drive. Please remove it and try again.</source>
        <translation>Flash sürücüde zaten bir kasa olduğundan %1 devam edemiyor. Lütfen kasayı kaldırıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Flash sürücüde zaten bir kasa var. Bu kasayı kullanmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Bu kasa için dizin dosyası bulunamadı. Lütfen onarım çalıştırın!</translation>
    </message>
    <message>
        <source>Enter the password again:</source>
        <translation>Parolayı yeniden girin:</translation>
    </message>
    <message>
        <source>The vault&apos;s key file cannot be read.</source>
        <translation>Kasanın anahtar dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>The passwords do not match. Do you want to try again?</source>
        <translation>Parolalar eşleşmiyor. Yeniden denemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The vault on the flash drive is not encrypted, so it cannot be used.</source>
        <translation>Flash sürücüdeki kasa şifreli olmadığından kullanılamaz.</translation>
    </message>
    <message>
        <source>The folder on the flash drive is not a complete vault.</source>
        <translation>Flash sürücüdeki klasör eksiksiz bir kasa değil.</translation>
    </message>
    <message>
        <source>The vault on the flash drive is damaged and cannot be opened.</source>
        <translation>Flash sürücüdeki kasa hasarlı ve açılamıyor.</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Parolanız yanlış. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>En fazla oturum açma denemesi sayısını (10) aştınız. Yeniden oturum açmayı denemeden önce 1 dakika beklemelisiniz.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Dosya sistemleri dosyası okunamadı (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Flash sürücünüzdeki kasa eksik; yeni bir kasa oluşturmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be created.</source>
        <translation>%1 kasa klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation type="vanished">%1 bu sürümde kullanılamaz.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Bu kasa yüklenemedi; başka bir bilgisayarda olabilir veya özgün kasa dosyası elle kaldırılmış olabilir. Hata: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Lütfen arama dizini oluşturulana kadar bekleyin...</translation>
    </message>
    <message>
        <source>%1 must be started from its USB flash drive.</source>
        <translation>%1, kendi USB flash sürücüsünden başlatılmalıdır.</translation>
    </message>
    <message>
        <source>%1 cannot create its private folder for opened files:
%2</source>
        <translation>%1, açılan dosyalar için özel klasörünü oluşturamıyor:
%2</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Günlük kaydı etkin. Günlük dosyası şurada oluşturulacak:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 zaten çalışıyor.</translation>
    </message>
    <message>
        <source>A vault from a previous version was detected.
Please check the Brelwick website for upgrade instructions.</source>
        <translation>Önceki bir sürüme ait kasa algılandı.
Yükseltme talimatları için lütfen Brelwick web sitesine bakın.</translation>
    </message>
    <message>
        <source> - End User License Agreement</source>
        <translation> - Son Kullanıcı Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Nasıl Kullanılır</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Kasa Koruması: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%%1 kullanımda)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>boş, toplam</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>Kullanılan USB sürücü çıkarıldığından %1 devam edemiyor. %1 uygulamasından çıkmak için Tamam&apos;a tıklayın</translation>
    </message>
    <message>
        <source>The drive of these opened files was removed, so changes to them can no longer be saved into their vault. Their unencrypted copies are kept here:
%1</source>
        <translation>Bu açık dosyaların bulunduğu sürücü çıkarıldı; dosyalardaki değişiklikler artık kasalarına kaydedilemez. Şifrelenmemiş kopyaları şurada saklanıyor:
%1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Kasa Hasarlı!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>kasada hasar algılandı. Kasayı şimdi onarmayı denemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Şimdi onar</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Daha sonra onar</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Sahipsiz dosyaları kaldır</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Şifreleniyor...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>Kasanın diski dolu olduğundan uygulama daha fazla dosya ekleyemiyor.</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tümüne Evet</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yoksay</translation>
    </message>
    <message>
        <source>The vault %1 is no longer available, so the batch was stopped before its end.</source>
        <translation>%1 kasası artık kullanılamıyor, bu nedenle toplu işlem tamamlanmadan durduruldu.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so the moved files stay where they were.</source>
        <translation>%1 kasası kaydedilemediği için taşınan dosyalar bulundukları yerde kalıyor.</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>Lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>The changes to [%1] are not yet in the vault: they could not be saved into it. The file opens as you left it, and its changes go into the vault with its next save.</source>
        <translation>[%1] dosyasındaki değişiklikler henüz kasada değil: kasaya kaydedilemediler. Dosya bıraktığınız hâliyle açılır ve değişiklikleri bir sonraki kaydetmede kasaya aktarılır.</translation>
    </message>
    <message>
        <source>The password could not be changed: %1 Your current password is still in force.</source>
        <translation>Parola değiştirilemedi: %1 Mevcut parolanız hâlâ geçerlidir.</translation>
    </message>
    <message>
        <source>the vault list could not be written.</source>
        <translation>kasa listesi yazılamadı.</translation>
    </message>
    <message>
        <source>the password hint could not be stored.</source>
        <translation>parola ipucu saklanamadı.</translation>
    </message>
    <message>
        <source>the change could not be recorded on the drive.</source>
        <translation>değişiklik sürücüye kaydedilemedi.</translation>
    </message>
    <message>
        <source>Your password has been changed, but the key files of these vaults could not be written: %1. Adding them on another computer still needs your previous password.</source>
        <translation>Parolanız değiştirildi, ancak şu kasaların anahtar dosyaları yazılamadı: %1. Bu kasaları başka bir bilgisayara eklemek için hâlâ önceki parolanız gerekir.</translation>
    </message>
    <message>
        <source>Its files stay on the drive; Add Existing Vault brings it back.</source>
        <translation>Kasanın dosyaları sürücüde kalır; Var Olan Kasayı Ekle ile kasayı geri getirebilirsiniz.</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Hakkında</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved. Try again, or quit and lose its latest changes?</source>
        <translation>%1 kasası kaydedilemedi. Yeniden denensin mi, yoksa son değişiklikler kaybedilerek çıkılsın mı?</translation>
    </message>
    <message>
        <source>The list of vaults on this drive does not open these vaults, so they stay closed:
%1</source>
        <translation>Bu sürücüdeki kasa listesi bu kasaları açmıyor, bu nedenle kasalar kapalı kalıyor:
%1</translation>
    </message>
    <message>
        <source>The lock file %1 is not a readable file (it may be a folder or a link, or its permissions forbid reading it). Remove it or repair its permissions, then start %2 again.</source>
        <translation>Kilit dosyası %1 okunabilir bir dosya değil (bir klasör ya da bağlantı olabilir veya izinleri okumayı engelliyor). Dosyayı kaldırın ya da izinlerini onarın, ardından %2 uygulamasını yeniden başlatın.</translation>
    </message>
    <message>
        <source>%1 was started from this drive on the computer &quot;%2&quot; on %3 and has not ended there properly, or still runs there.

Take over? Only do so when %1 no longer runs on &quot;%2&quot;.</source>
        <translation>%1, bu sürücüden &quot;%2&quot; bilgisayarında %3 tarihinde başlatıldı ve orada düzgün kapanmadı ya da hâlâ çalışıyor.

Devralınsın mı? Bunu yalnızca %1 artık &quot;%2&quot; üzerinde çalışmıyorsa yapın.</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Devral</translation>
    </message>
    <message>
        <source>The key files of these vaults still could not be written: %1. Adding them on another computer still needs an earlier password until there is room on their drive.</source>
        <translation>Şu kasaların anahtar dosyaları hâlâ yazılamadı: %1. Sürücülerinde yer açılana kadar bunları başka bir bilgisayara eklemek için önceki bir parola gerekir.</translation>
    </message>
    <message>
        <source>[%1] cannot be pasted here: it was copied or cut in a vault with another key. Items not pasted: %2.</source>
        <translation>[%1] buraya yapıştırılamaz: başka bir anahtara sahip bir kasada kopyalandı veya kesildi. Yapıştırılmayan öğeler: %2.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1]. Files not extracted: %2.</source>
        <translation>Çıkarma işlemi [%1] konumunda durdu. Çıkarılmayan dosyalar: %2.</translation>
    </message>
    <message>
        <source>The files cannot be extracted to [%1]: they need %2, but its disk has only %3 free.</source>
        <translation>Dosyalar [%1] konumuna çıkarılamıyor: %2 gerekiyor, ancak diskinde yalnızca %3 boş alan var.</translation>
    </message>
    <message>
        <source>The extraction stopped at [%1] because the disk is full. Files not extracted: %2.</source>
        <translation>Disk dolu olduğu için çıkarma işlemi [%1] konumunda durdu. Çıkarılmayan dosyalar: %2.</translation>
    </message>
    <message>
        <source>The vault holds another item of the same name in the same folder, so [%1] was not extracted. Items not extracted: %2.</source>
        <translation>Kasada aynı klasörde aynı adı taşıyan başka bir öğe var, bu yüzden [%1] çıkarılmadı. Çıkarılmayan öğeler: %2.</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: cannot write %2: %3</source>
        <translation>[%1] dosyası açılamıyor: %2 yazılamıyor: %3</translation>
    </message>
    <message>
        <source>The file [%1] cannot be opened: %2</source>
        <translation>[%1] dosyası açılamıyor: %2</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Öğeler taşınıyor...</translation>
    </message>
    <message>
        <source>The drive of the vault %1 was removed, so [%2] was not added. Files not added: %3.</source>
        <translation>%1 kasasının sürücüsü çıkarıldı, bu yüzden [%2] eklenmedi. Eklenmeyen dosyalar: %3.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved, so [%2] was not added. Files not added: %3.</source>
        <translation>%1 kasası kaydedilemedi, bu yüzden [%2] eklenmedi. Eklenmeyen dosyalar: %3.</translation>
    </message>
    <message>
        <source>Hidden items in the chosen folders were not added: %1.</source>
        <translation>Seçilen klasörlerdeki gizli öğeler eklenmedi: %1.</translation>
    </message>
    <message>
        <source>Links to folders were not followed: %1.</source>
        <translation>Klasörlere giden bağlantılar izlenmedi: %1.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1
Error: %2</source>
        <translation>%1 klasörü oluşturulamıyor
Hata: %2</translation>
    </message>
    <message>
        <source>The new name must not be empty.</source>
        <translation>Yeni ad boş olamaz.</translation>
    </message>
    <message>
        <source>The folder %1 lies inside the vault folder %2. Please choose a folder outside every vault.</source>
        <translation>%1 klasörü %2 kasa klasörünün içinde. Lütfen hiçbir kasanın içinde olmayan bir klasör seçin.</translation>
    </message>
    <message>
        <source>The folder %1 is the settings folder of %2. Please choose another folder.</source>
        <translation>%1 klasörü %2 uygulamasının ayarlar klasörüdür. Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>The folder %1 holds the settings folder of %2. Please choose another folder.</source>
        <translation>%1 klasörü %2 uygulamasının ayarlar klasörünü içeriyor. Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>The folder %1 holds the vault folder %2. Please choose a folder that holds no vault.</source>
        <translation>%1 klasörü %2 kasa klasörünü içeriyor. Lütfen kasa içermeyen bir klasör seçin.</translation>
    </message>
    <message>
        <source>These folders beside your vaults have the names a restore gives its copies, but nothing proves that a restore left them, so they were kept:
%1
Look through them and remove them yourself when you no longer need them.</source>
        <translation>Kasalarınızın yanındaki bu klasörler, bir geri yüklemenin kopyalarına verdiği adları taşıyor, ancak onları bir geri yüklemenin bıraktığını hiçbir şey kanıtlamıyor; bu yüzden saklandılar:
%1
Onları inceleyin ve artık ihtiyacınız olmadığında kendiniz kaldırın.</translation>
    </message>
    <message>
        <source>These entries of the list of vaults were not opened, and nothing was written for them:
%1</source>
        <translation>Kasa listesindeki bu girişler açılmadı ve onlar için hiçbir şey yazılmadı:
%1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message>
        <source>Up one folder</source>
        <translation>Bir klasör yukarı</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Switch between the panes</source>
        <translation>Bölmeler arasında geç</translation>
    </message>
    <message>
        <source>Context menu of the current item</source>
        <translation>Geçerli öğenin bağlam menüsü</translation>
    </message>
    <message>
        <source>a special file (a pipe, a socket or a device)</source>
        <translation>özel bir dosya (bir kanal, bir soket veya bir aygıt)</translation>
    </message>
    <message>
        <source>a folder that cannot be read</source>
        <translation>okunamayan bir klasör</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>saklanamayan bir ad</translation>
    </message>
    <message>
        <source>changed while it was added</source>
        <translation>eklenirken değişti</translation>
    </message>
    <message>
        <source>%1 of the chosen items were not added. The details name each one and why.</source>
        <translation>Seçilen öğelerden %1 tanesi eklenmedi. Ayrıntılar her birini ve nedenini belirtir.</translation>
    </message>
    <message>
        <source>The file being added: %1</source>
        <translation>Eklenen dosya: %1</translation>
    </message>
    <message>
        <source>Items not added: %1.</source>
        <translation>Eklenmeyen öğeler: %1.</translation>
    </message>
    <message>
        <source>Files opened from your vaults were still open in other programs at the lock. What they saved before is in the vault; what they save now is kept encrypted until you log in.</source>
        <translation>Kasalarınızdan açılan dosyalar kilitlenme anında hâlâ başka programlarda açıktı. Daha önce kaydedilenler kasada; şimdi kaydedilenler siz oturum açana kadar şifreli olarak tutulur.</translation>
    </message>
    <message>
        <source>The lock stopped a synchronization before it ended; what it had copied is kept. Start it again to finish it.</source>
        <translation>Kilit, bir eşitlemeyi bitmeden durdurdu; kopyalanmış olanlar korunur. Tamamlamak için eşitlemeyi yeniden başlatın.</translation>
    </message>
    <message>
        <source>These files were open in other programs at the lock:
%1</source>
        <translation>Bu dosyalar kilitlenme anında başka programlarda açıktı:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock is now in the vault:
%1</source>
        <translation>Kilitlenmeden sonra bunlara kaydedilenler artık kasada:
%1</translation>
    </message>
    <message>
        <source>What they saved after the lock could not be put into the vault; it is kept and tried again with the next save and at the next login:
%1</source>
        <translation>Kilitlenmeden sonra bunlara kaydedilenler kasaya konulamadı; saklanıyor ve bir sonraki kayıtta ve bir sonraki oturum açışta yeniden denenecek:
%1</translation>
    </message>
    <message>
        <source>Your password has been changed, but saves made while the window was locked could not be written again for it; they open with your previous password only.</source>
        <translation>Parolanız değiştirildi, ancak pencere kilitliyken yapılan kayıtlar onun için yeniden yazılamadı; yalnızca önceki parolanızla açılırlar.</translation>
    </message>
    <message>
        <source>Another program changed the same files in this vault at the same time. This program&apos;s versions are kept:
%1</source>
        <translation>Başka bir program aynı anda bu kasadaki aynı dosyaları değiştirdi. Bu programın sürümleri korunuyor:
%1</translation>
    </message>
    <message>
        <source>The other program&apos;s versions are kept beside them:
%1</source>
        <translation>Diğer programın sürümleri yanlarında saklanıyor:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Login</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Parolanızı girin</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Dil seçin]</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Parolanızı mı unuttunuz?</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Ara...</translation>
    </message>
    <message>
        <source>My Vault</source>
        <translation>Kasam</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Bilgisayarım</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Ana Araç Çubuğu</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Dosya Ekle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Yeni Kasa</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Yeni Flash Sürücü</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Kasanın Bağlantısını Kes</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Eşitle</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Çevrimiçi Destek Al...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Yeni Klasör</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Klasörü Kaldır</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Dosyaları Dışa Aktar</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Var Olan Kasayı Ekle</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Parolayı Değiştir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Klasöre Taşı...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Önceki sürümleri göster</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Ana Klasöre Git</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Backup Data</source>
        <translation>Verileri Yedekle</translation>
    </message>
    <message>
        <source>Restore Data</source>
        <translation>Verileri Geri Yükle</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Seçenekler...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Finder&apos;da Göster</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Kasayı Yedekle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Parolalar eşleşmiyor</translation>
    </message>
    <message>
        <source>Password hint cannot be the same as the password</source>
        <translation>Parola ipucu parolayla aynı olamaz</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Lütfen İngilizce karakterler kullanın</translation>
    </message>
    <message>
        <source>USB Flash Drive</source>
        <translation>USB Flash Sürücü</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Öğe taşınıyor...</translation>
    </message>
    <message>
        <source>Can not move</source>
        <translation>Taşınamıyor</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Dosya taşınıyor...</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Dosya kopyalanıyor...</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Arşivdeki sınıf adı geçersiz.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Oluşturulma Tarihi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Buraya bir kasa ekleyin</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Buraya bir dosya ekleyin veya klasör oluşturun</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Korunan Dosyalarım</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Yinelenen öğe adı.</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Öğeler işleniyor...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Öğe kopyalanıyor...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Bu konumda aynı adda bir öğe zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Evet </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tümüne Evet</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Hayır </translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Taşınamadı</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopyalanamadı</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yeniden Dene</translation>
    </message>
</context>
<context>
    <name>MorVaneLoginManager</name>
    <message>
        <source>Wrong response code.</source>
        <translation>Yanlış yanıt kodu.</translation>
    </message>
</context>
<context>
    <name>MorvaneLoginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Login User</source>
        <translation>Kullanıcı Girişi</translation>
    </message>
    <message>
        <source>Varnel Charger</source>
        <translation>Varnel Charger</translation>
    </message>
    <message>
        <source>Enter your email address:</source>
        <translation>E-posta adresinizi girin:</translation>
    </message>
    <message>
        <source>Enter your password:</source>
        <translation>Parolanızı girin:</translation>
    </message>
    <message>
        <source>To reset your password click on the link below</source>
        <translation>Parolanızı sıfırlamak için aşağıdaki bağlantıya tıklayın</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Parolayı sıfırla</translation>
    </message>
    <message>
        <source>Your password and email id is not correct, please try again.</source>
        <translation>Parolanız ve e-posta kimliğiniz doğru değil, lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Your password or email is empty. Please try again.</source>
        <translation>Parolanız veya e-postanız boş. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>The Cloud Login service is not reachable, please check you Internet connection.</source>
        <translation>Bulut Oturum Açma hizmetine ulaşılamıyor, lütfen İnternet bağlantınızı denetleyin.</translation>
    </message>
    <message>
        <source>Maximum number of attempts exceeded. Please wait for 1 minute to try again.</source>
        <translation>En fazla deneme sayısı aşıldı. Yeniden denemek için lütfen 1 dakika bekleyin.</translation>
    </message>
    <message>
        <source>Your password or email is not correct. Please try again.</source>
        <translation>Parolanız veya e-postanız doğru değil. Lütfen yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>MorvaneRegisterDialog</name>
    <message>
        <source>Welcome</source>
        <translation>Hoş Geldiniz</translation>
    </message>
    <message>
        <source>Welcome to Brelwick!</source>
        <translation>Brelwick&apos;e Hoş Geldiniz!</translation>
    </message>
    <message>
        <source>With this product, you will be able to help protect your precious documents, photos, and other files with password protection! You can also backup your data with the Backup utility that is included.</source>
        <translation>Bu ürünle değerli belgelerinizi, fotoğraflarınızı ve diğer dosyalarınızı parola korumasıyla korumaya yardımcı olabilirsiniz! Ürünle birlikte gelen Yedekleme aracıyla verilerinizi de yedekleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Yeni aygıt sihirbazına hoş geldiniz.

Bu sihirbaz, bağımsız çalışan yeni bir flash sürücüyü yapılandırma işleminde size yol gösterecek.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Lütfen aşağıdaki listeden bir USB sürücü seçin </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Donanım Kimliği</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Pellmark is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Pellmark, USB flash sürücünüzü taşınabilir yapmak için veri indiriyor ve kopyalıyor. Bu işlem birkaç dakika sürebilir</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Kurulum dosyaları indiriliyor</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Veriler flash sürücüye kopyalanıyor</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Aygıt başarıyla yapılandırıldı!

Artık bu sihirbazı kapatıp aygıtı çıkarabilirsiniz.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>%1 - New Flash Drive</source>
        <translation>%1 - Yeni Flash Sürücü</translation>
    </message>
    <message>
        <source>This drive is already in use: it holds the settings of %1. Please choose another drive.</source>
        <translation>Bu sürücü zaten kullanımda: %1 ayarlarını içeriyor. Lütfen başka bir sürücü seçin.</translation>
    </message>
    <message>
        <source>This drive already holds a list of vaults. Please choose another drive.</source>
        <translation>Bu sürücüde zaten bir kasa listesi var. Lütfen başka bir sürücü seçin.</translation>
    </message>
    <message>
        <source>This drive already holds a vault. Please choose another drive.</source>
        <translation>Bu sürücüde zaten bir kasa var. Lütfen başka bir sürücü seçin.</translation>
    </message>
    <message>
        <source>This drive cannot be written to. Please choose another drive.</source>
        <translation>Bu sürücüye yazılamıyor. Lütfen başka bir sürücü seçin.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
    <message>
        <source>%1 cannot be created on the drive.</source>
        <translation>%1 sürücüde oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The setup files could not be read.</source>
        <translation>Kurulum dosyaları okunamadı.</translation>
    </message>
    <message>
        <source>Writing %1 failed. The drive may be full.</source>
        <translation>%1 yazılamadı. Sürücü dolu olabilir.</translation>
    </message>
    <message>
        <source>The drive could not be prepared: %1</source>
        <translation>Sürücü hazırlanamadı: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>%1 klasörü sürücüde oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Unable to write vault structure.</source>
        <translation>Kasa yapısı yazılamıyor.</translation>
    </message>
    <message>
        <source>The list of vaults could not be written to the drive.</source>
        <translation>Kasa listesi sürücüye yazılamadı.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamıyor. Bu program devam edemez.</translation>
    </message>
    <message>
        <source>The key file of the new vault could not be written to the drive.</source>
        <translation>Yeni kasanın anahtar dosyası sürücüye yazılamadı.</translation>
    </message>
    <message>
        <source>This drive already holds a folder %1 that is not the program&apos;s. Please choose another drive.</source>
        <translation>Bu sürücüde programa ait olmayan bir %1 klasörü zaten var. Lütfen başka bir sürücü seçin.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Zaman Aşımları</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Uygulama zaman aşımı</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Dakika cinsinden zaman aşımı:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Zaman aşımı devre dışı</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Parola süresinin dolması</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Gün cinsinden süre:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Dosya silme onayı</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Varsayılana geri dön</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Şifreleme</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Tercih edilen şifreleme yöntemi:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Konumlar</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Yedekleme seçenekleri</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Yedekleme konumu</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Uygulama Verileri</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Belgelerim</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Yedek saklama</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Otomatik yedek saklamayı etkinleştir</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Saklanacak yedek sayısı:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Bağlama seçenekleri</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Bağlama konumu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Enabling this option allows the user to change the password of an individual vault.</source>
        <translation>Bu seçenek etkinleştirildiğinde kullanıcı tek bir kasanın parolasını değiştirebilir.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Ayrı kasa parolası seçeneğini etkinleştir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Bu değişikliklerin etkili olması için uygulamayı yeniden başlatmanız gerekir</translation>
    </message>
    <message>
        <source>The settings could not be saved. They apply until the application ends.</source>
        <translation>Ayarlar kaydedilemedi. Uygulama kapanana kadar geçerli olacaklar.</translation>
    </message>
</context>
<context>
    <name>ProblemReportSender</name>
    <message>
        <source>Sending Report. . .</source>
        <translation>Rapor gönderiliyor. . .</translation>
    </message>
    <message>
        <source>Error sending report!
%2 (%1)</source>
        <translation>Rapor gönderilirken hata oluştu!
%2 (%1)</translation>
    </message>
    <message>
        <source>Report was sent successful!</source>
        <translation>Rapor başarıyla gönderildi!</translation>
    </message>
    <message>
        <source>Send Report</source>
        <translation>Rapor Gönder</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Quit and lose the changes</source>
        <translation>Değişiklikleri kaybet ve çık</translation>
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
        <translation>Sunucunun yanıtı %1 bayttan büyük</translation>
    </message>
    <message>
        <source>The transfer is too slow: it was ended after %1 seconds</source>
        <translation>Aktarım çok yavaş: %1 saniye sonra sonlandırıldı</translation>
    </message>
    <message>
        <source>The server did not complete its answer within %1 seconds</source>
        <translation>Sunucu yanıtını %1 saniye içinde tamamlamadı</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source> - User Login</source>
        <translation> - Kullanıcı Girişi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Geri yükleme sihirbazına hoş geldiniz.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Bu sihirbaz, güncel verileri önceki bir yedekten geri yükleme işleminde size yol gösterecek.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Lütfen yedek dosyasından geri yüklenecek konumu seçin ve devam etmek için &apos;İleri&apos;ye tıklayın.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lütfen geri yüklenecek yedeği seçin ve devam etmek için &apos;İleri&apos;ye tıklayın.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Geçen Süre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seçilen yedeğin şifreleme anahtarı kullanılamıyor. &lt;/p&gt;&lt;p&gt;Anahtarın bir kopyası yedekte bulunuyor, ancak bir parolayla korunuyor.&lt;/p&gt;&lt;p&gt;Lütfen yedek alınırken kullanılan parolayı girin ve devam etmek için &apos;İleri&apos;ye tıklayın.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parola:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yanlış bir parola girdiniz. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lütfen geri dönüp yeniden deneyin.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&apos;Geri Yükle&apos;ye tıkladığınızda seçili kasadaki tüm veriler yedekteki verilerle değiştirilecek.&lt;/p&gt;&lt;p&gt;Devam etmeden önce değişiklik gerekiyorsa &apos;Geri&apos;ye tıklayın.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri Yükle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yedek verileri geri yükleniyor.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kullanılabilecek başka yedek dosyası yok.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veriler başarıyla geri yüklendi!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Artık bu sihirbazı kapatıp geri yüklenen verilere erişebilirsiniz.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>%1 - Restore Wizard</source>
        <translation>%1 - Geri Yükleme Sihirbazı</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Geri yüklenecek kasayı seçin</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Listede olmayan başka bir kasa</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; in %2 will be replaced.</source>
        <translation>%2 konumundaki &quot;%1&quot; kasası değiştirilecek.</translation>
    </message>
    <message>
        <source>The backup will become a new vault in a folder that you choose.</source>
        <translation>Yedek, seçeceğiniz bir klasörde yeni bir kasa olacak.</translation>
    </message>
    <message>
        <source>There is no vault that the backup could replace.</source>
        <translation>Yedeğin yerini alabileceği bir kasa yok.</translation>
    </message>
    <message>
        <source>The vault to restore is no longer in the list.</source>
        <translation>Geri yüklenecek kasa artık listede değil.</translation>
    </message>
    <message>
        <source>The backup could not be restored.</source>
        <translation>Yedek geri yüklenemedi.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Lütfen kasayı kaydetmek istediğiniz klasörü seçin.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was changed.</source>
        <translation>Yedek tamamen kopyalanamadı. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The backup does not hold a vault that opens with its key. Nothing was changed.</source>
        <translation>Yedek, kendi anahtarıyla açılan bir kasa içermiyor. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The files of the vault folder could not be carried over. Nothing was changed.</source>
        <translation>Kasa klasörünün dosyaları aktarılamadı. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced. Nothing was changed.</source>
        <translation>Kasa klasörü değiştirilemedi. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened. Nothing was changed.</source>
        <translation>Geri yüklenen kasa açılamadı. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamıyor. Bu program devam edemez.</translation>
    </message>
    <message>
        <source>The chosen folder does not exist.</source>
        <translation>Seçilen klasör yok.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n gün önce</numerusform>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup is damaged: %1 cannot be read. Nothing was changed.</source>
        <translation>Yedek hasarlı: %1 okunamıyor. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The restore could not be taken back completely. Your previous vault is kept in the folder %1.</source>
        <translation>Geri yükleme tamamen geri alınamadı. Önceki kasanız %1 klasöründe saklanıyor.</translation>
    </message>
    <message>
        <source>The restore could not be prepared. Nothing was changed.</source>
        <translation>Geri yükleme hazırlanamadı. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Your previous vault did not open again in the folder %1. The backup is still in %2.</source>
        <translation>Önceki kasanız %1 klasöründe yeniden açılmadı. Yedek hâlâ %2 içinde.</translation>
    </message>
    <message>
        <source>The restore left the folder %1.</source>
        <translation>Geri yükleme %1 klasörünü bıraktı.</translation>
    </message>
    <message>
        <source>&quot;Repair vault&quot; in the vault&apos;s properties or another restore can bring the vault back.</source>
        <translation>Kasa özelliklerindeki &quot;Kasayı onar&quot; veya başka bir geri yükleme kasayı geri getirebilir.</translation>
    </message>
    <message>
        <source>The vault folder could not be replaced.</source>
        <translation>Kasa klasörü değiştirilemedi.</translation>
    </message>
    <message>
        <source>The restored vault could not be opened.</source>
        <translation>Geri yüklenen kasa açılamadı.</translation>
    </message>
    <message>
        <source>The restored vault could not be saved.</source>
        <translation>Geri yüklenen kasa kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Pellmark - New Version Available</source>
        <translation>Pellmark - Yeni Sürüm Var</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Pellmark - Updates configuration</source>
        <translation>Pellmark - Güncelleme yapılandırması</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Güncellemeler ne sıklıkla denetlensin?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Haftada bir</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>İki haftada bir</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Ayda bir</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Güncellemeleri şimdi denetle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Yeni Sürüm Var</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1 kullandığınız için teşekkür ederiz
%1 %2 sürümünü kullanıyorsunuz. Şu anda kullanılabilir güncelleme yok.
Lütfen daha sonra yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Dosyaları şimdi eşitlemeye başla.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Eşitlenecek %n dosya var.</numerusform>
            <numerusform>Eşitlenecek %n dosya var.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VaultIndexRepair</name>
    <message>
        <source>The vault folder %1 cannot be read; nothing was changed.</source>
        <translation>%1 kasa klasörü okunamıyor; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The folder %1 could not be read; nothing was changed.</source>
        <translation>%1 klasörü okunamadı; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>No content files were found in %1; nothing was changed.</source>
        <translation>%1 içinde içerik dosyası bulunamadı; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The vault key does not match its files</source>
        <translation>Kasa anahtarı dosyalarıyla eşleşmiyor</translation>
    </message>
    <message>
        <source>The repaired index could not be saved; the vault&apos;s index files were left as they were.</source>
        <translation>Onarılan dizin kaydedilemedi; kasanın dizin dosyaları olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Onarım başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed.</source>
        <translation>Onarım iptal edildi; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The vault changed while it was being repaired; nothing was changed.</source>
        <translation>Kasa onarılırken değişti; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Dizin dosyasının onarımı başlıyor</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Items restored from folder indexes: %1
Items restored from content file headers: %2</source>
        <translation>Klasör dizinlerinden geri yüklenen öğeler: %1
İçerik dosyası başlıklarından geri yüklenen öğeler: %2</translation>
    </message>
</context>
<context>
    <name>ZELBrowseFolderDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Select a target folder:</source>
        <translation>Bir hedef klasör seçin:</translation>
    </message>
</context>
<context>
    <name>ZELCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Dosya okumak için açılamıyor: %1
Hata: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Dosya yazmak için açılamıyor: %1
Hata: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Normal bir dosya değil.</translation>
    </message>
</context>
<context>
    <name>ZELFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>%1 dosyası yok</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.</source>
        <translation>[%1] dosyası geçersiz; açılamıyor ve şifresi çözülemiyor. Dosya bozuk, üzerinde oynanmış veya başka bir lisansa ait.</translation>
    </message>
    <message>
        <source>You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Dosya başvurusunu silebilir veya sürücünün bağlı olup olmadığını denetleyip yeniden deneyebilirsiniz.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>[%1] dosyası kilitli.
Lütfen dosyayı kilitleyen uygulamayı kapatıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>Encrypted file doesn&apos;t exist.</source>
        <translation>Şifrelenmiş dosya mevcut değil.</translation>
    </message>
</context>
<context>
    <name>ZELFileSystem</name>
    <message>
        <source>Invalid current item name.</source>
        <translation>Geçerli öğe adı geçersiz.</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>Parola yanlış.</translation>
    </message>
    <message>
        <source>The list of your vaults could not be read: the file is damaged or incomplete. It has been left unchanged.</source>
        <translation>Kasalarınızın listesi okunamadı: dosya hasarlı veya eksik. Dosya değiştirilmeden bırakıldı.</translation>
    </message>
    <message>
        <source>%1: its folder holds the program&apos;s settings</source>
        <translation>%1: klasörü programın ayarlarını içeriyor</translation>
    </message>
    <message>
        <source>%1: the same vault as %2 (the same id)</source>
        <translation>%1: %2 ile aynı kasa (aynı kimlik)</translation>
    </message>
    <message>
        <source>%1: the same folder as %2</source>
        <translation>%1: %2 ile aynı klasör</translation>
    </message>
</context>
<context>
    <name>ZELFileWatcher</name>
    <message>
        <source>%1 was changed in the vault while it was open here (by a synchronization or another program). Both versions are kept: your changes are saved beside it as %2, and further saves of the open file go there.</source>
        <translation>%1, burada açıkken kasada değiştirildi (bir eşitleme veya başka bir program tarafından). İki sürüm de tutuluyor: değişiklikleriniz yanına %2 olarak kaydedildi ve açık dosyanın sonraki kayıtları oraya gidecek.</translation>
    </message>
    <message>
        <source>The vault %1 is not available now: its drive or its folder is gone. The changes to %2 are kept in the working copy %3 and go into the vault with the next save once the vault is back.</source>
        <translation>%1 kasası şu anda kullanılamıyor: sürücüsü veya klasörü yok. %2 üzerindeki değişiklikler %3 çalışma kopyasında tutuluyor ve kasa geri geldiğinde bir sonraki kaydetmeyle kasaya geçecek.</translation>
    </message>
    <message>
        <source>The vault file of the working copy %1 is no longer there; the changes could not be saved into the vault.</source>
        <translation>%1 çalışma kopyasının kasa dosyası artık yok; değişiklikler kasaya kaydedilemedi.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation type="vanished">%1 kasası kaydedilemedi.</translation>
    </message>
    <message>
        <source>Changes to these files could not be saved into their vaults. The unencrypted copies are kept here:
%1</source>
        <translation>Bu dosyalardaki değişiklikler kasalarına kaydedilemedi. Şifrelenmemiş kopyaları şurada saklanıyor:
%1</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: the vault %2 could not be saved.</source>
        <translation type="vanished">%1 üzerindeki değişiklikler kasaya kaydedilemedi: %2 kasası kaydedilemedi.</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved into the vault: %2</source>
        <translation>%1 üzerindeki değişiklikler kasaya kaydedilemedi: %2</translation>
    </message>
</context>
<context>
    <name>ZELItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Klasör bilgileri güncelleniyor</translation>
    </message>
</context>
<context>
    <name>ZELProblemReport</name>
    <message>
        <source>A problem occured during the execution of this application.</source>
        <translation>Bu uygulama çalışırken bir sorun oluştu.</translation>
    </message>
    <message>
        <source>Please click Ok to report this problem or Cancel to quit.</source>
        <translation>Bu sorunu bildirmek için Tamam&apos;a, çıkmak için İptal&apos;e tıklayın.</translation>
    </message>
    <message>
        <source>If you have this same problem more often and can tell us</source>
        <translation>Bu sorunu sık yaşıyorsanız ve bize</translation>
    </message>
    <message>
        <source>how to reproduce it, please contact %5</source>
        <translation>nasıl yeniden oluştuğunu anlatabilirseniz, lütfen %5 ile iletişime geçin</translation>
    </message>
    <message>
        <source>Please download the latest beta from our download page and verify</source>
        <translation>Lütfen indirme sayfamızdan en son beta sürümünü indirin ve</translation>
    </message>
    <message>
        <source>if the problem is still in the latest beta. The download link for</source>
        <translation>sorunun bu sürümde de olup olmadığını kontrol edin. Beta sürümlerinin</translation>
    </message>
    <message>
        <source>beta releases is at the bottom of the download page.</source>
        <translation>indirme bağlantısı indirme sayfasının en altındadır.</translation>
    </message>
    <message>
        <source>Problem data:</source>
        <translation>Sorun verileri:</translation>
    </message>
    <message>
        <source>Filename: %1 (%2)</source>
        <translation>Dosya adı: %1 (%2)</translation>
    </message>
    <message>
        <source>Function: %3 condition %4</source>
        <translation>İşlev: %3 koşul %4</translation>
    </message>
    <message>
        <source>A problem occured</source>
        <translation>Bir sorun oluştu</translation>
    </message>
</context>
<context>
    <name>ZELProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Şifreleniyor...</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Estimated Time to Complete: 0.00 minutes</source>
        <translation>Tahmini Kalan Süre: 0.00 dakika</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tahmini Kalan Süre:</translation>
    </message>
    <message numerus="yes">
        <source>minutes</source>
        <translation>
            <numerusform>dakika</numerusform>
            <numerusform>dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>seconds</source>
        <translation>
            <numerusform>saniye</numerusform>
            <numerusform>saniye</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>hours</source>
        <translation>
            <numerusform>saat</numerusform>
            <numerusform>saat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZELPromisedMimeData</name>
    <message>
        <source>The items cannot be handed to the other program: their decrypted copies need %1, but the private folder for them, %2, has only %3 free.</source>
        <translation>Öğeler diğer programa verilemiyor: şifresi çözülmüş kopyaları için %1 gerekiyor, ancak bunlar için ayrılan özel klasörde (%2) yalnızca %3 boş alan var.</translation>
    </message>
</context>
<context>
    <name>ZELSync</name>
    <message>
        <source>Sync failed: the vault %1 is not available, its drive or its folder is gone</source>
        <translation>Eşitleme başarısız: %1 kasası kullanılamıyor, sürücüsü veya klasörü yok</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Eşitleme başarısız: %1</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>Sync failed: the vault is not open</source>
        <translation>Eşitleme başarısız: kasa açık değil</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Tanımlı eşitleme eşi yok.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Skipped %1: the folder holds the vault or lies inside it</source>
        <translation>%1 atlandı: klasör kasayı içeriyor veya kasanın içinde</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Eşitleme durumu dosyası okunamadı</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Eşitleme başarısız: eş yok</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>%1 klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>Skipped %1: the path leads outside the synchronized folder</source>
        <translation>%1 atlandı: yol eşitlenen klasörün dışına çıkıyor</translation>
    </message>
    <message>
        <source>Skipped %1: a folder of that name is in the vault</source>
        <translation>%1 atlandı: kasada bu adda bir klasör var</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Eşitleme durumu dosyası yazılamadı</translation>
    </message>
    <message>
        <source>The vault folder %1 cannot be read (error %2).</source>
        <translation>%1 kasa klasörü okunamıyor (hata %2).</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on a disk</source>
        <translation>%1 atlandı: bu ad bir diskte kullanılamaz</translation>
    </message>
    <message>
        <source>Not synchronized, the names differ only in letter case: %1</source>
        <translation>Eşitlenmedi, adlar yalnızca büyük/küçük harf bakımından farklı: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on this disk</source>
        <translation>%1 atlandı: bu ad bu diskte kullanılamaz</translation>
    </message>
    <message>
        <source>Skipped %1: its modification time is not valid</source>
        <translation>%1 atlandı: değiştirilme zamanı geçerli değil</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be stored in a vault</source>
        <translation>%1 atlandı: bu ad bir kasada saklanamaz</translation>
    </message>
    <message>
        <source>Skipped %1: it changed on both sides and could not be renamed</source>
        <translation>%1 atlandı: her iki tarafta da değişti ve yeniden adlandırılamadı</translation>
    </message>
    <message>
        <source>Changed on both sides: the disk&apos;s version of %1 is kept as %2</source>
        <translation>Her iki tarafta da değişti: %1 dosyasının diskteki sürümü %2 olarak saklandı</translation>
    </message>
    <message>
        <source>Changed on both sides: the vault&apos;s version of %1 is kept as %2</source>
        <translation>Her iki tarafta da değişti: %1 dosyasının kasadaki sürümü %2 olarak saklandı</translation>
    </message>
    <message>
        <source>The last synchronization was not completed: nothing is deleted this time, missing files are copied again</source>
        <translation>Son eşitleme tamamlanmadı: bu kez hiçbir şey silinmiyor, eksik dosyalar yeniden kopyalanıyor</translation>
    </message>
    <message>
        <source>Skipped, larger than 4 GiB, which this disk cannot hold: %1</source>
        <translation>Atlandı, 4 GiB üzerinde olduğundan bu diske sığmıyor: %1</translation>
    </message>
    <message>
        <source>Sync failed: the files copied to the disk could not be written</source>
        <translation>Eşitleme başarısız: diske kopyalanan dosyalar yazılamadı</translation>
    </message>
    <message>
        <source>Sync failed: the vault could not be saved</source>
        <translation>Eşitleme başarısız: kasa kaydedilemedi</translation>
    </message>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>%1 üzerinde eşitleme başlıyor: %2 ile %3</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>%1 üzerinde tarama başlıyor: %2 ile %3</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>%1 kasadan diske kopyalanıyor: %2</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>%1 diskten kasaya kopyalanıyor: %2</translation>
    </message>
    <message>
        <source>Skipped, links are not followed: %1</source>
        <translation>Atlandı, bağlantılar izlenmiyor: %1</translation>
    </message>
    <message>
        <source>Skipped %1: the folder cannot be read</source>
        <translation>%1 atlandı: klasör okunamıyor</translation>
    </message>
    <message>
        <source>Skipped %1: it is not a regular file or folder</source>
        <translation>%1 atlandı: normal bir dosya veya klasör değil</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied</source>
        <translation>%1 atlandı: kopyalanırken değişti</translation>
    </message>
    <message>
        <source>Skipped %1: its content in the vault is damaged or missing</source>
        <translation>%1 atlandı: kasadaki içeriği bozuk veya eksik</translation>
    </message>
    <message>
        <source>Skipped %1: it cannot be read (%2)</source>
        <translation>%1 atlandı: okunamıyor (%2)</translation>
    </message>
    <message>
        <source>Skipped %1: it or its folder was removed from the disk during the run</source>
        <translation>%1 atlandı: kendisi veya klasörü çalışma sırasında diskten kaldırıldı</translation>
    </message>
</context>
<context>
    <name>ZELSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Eşitleme</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Eşitleme ilerlemesi:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Eşitleme</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Kasa eşitleniyor: %1 / %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Hiçbir öğe eşitlenmedi</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Eşitleme başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Onarım başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors. See the log for details.</source>
        <translation>Eşitleme hatalarla tamamlandı. Ayrıntılar için günlüğe bakın.</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Dosya Silme Doğrulaması</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Aşağıdaki dosya kalıcı olarak silinecek. Devam etmek istiyor musunuz?
Devam ederseniz bu dosyayı kurtaramazsınız.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Silme</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Seçimimi hatırla ve bir daha sorma</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
</context>
<context>
    <name>ZELUpdateCheck</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Güncellemeler denetleniyor... lütfen bekleyin</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Yeni Sürüm Var</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Güncelleme Yapılandırması</translation>
    </message>
</context>
<context>
    <name>ZELUpdateDownload</name>
    <message>
        <source>Downloading the update...              </source>
        <translation>Güncelleme indiriliyor...              </translation>
    </message>
    <message>
        <source>there is no private temporary folder</source>
        <translation>özel geçici klasör yok</translation>
    </message>
    <message>
        <source>not a valid file name</source>
        <translation>geçerli bir dosya adı değil</translation>
    </message>
    <message>
        <source>Only https addresses are accepted: %1</source>
        <translation>Yalnızca https adresleri kabul edilir: %1</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>%1 dosyası kaydedilemiyor: %2.</translation>
    </message>
    <message>
        <source>the signature is too large</source>
        <translation>imza çok büyük</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Çok fazla yönlendirme</translation>
    </message>
    <message>
        <source>Redirect to an address that is not https refused: %1</source>
        <translation>https olmayan bir adrese yönlendirme reddedildi: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 %2</source>
        <translation>Beklenmeyen yanıt %1 %2</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>İmza indirilemedi.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Kurulum başarısız oldu.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Uygulama güncellenemedi.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Uygulama şimdi güncellemeyi uygulayıp yeniden başlayacak.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Güncelleyici uygulama izinleri ayarlayamadı.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Güncelleyici uygulama başlatılamadı.</translation>
    </message>
    <message>
        <source>The update offers version %1, which is older than the running version %2. It is not installed.</source>
        <translation>Güncelleme %1 sürümünü sunuyor; bu, çalışan %2 sürümünden daha eski. Yüklenmiyor.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>İndirme başarısız oldu</translation>
    </message>
</context>
<context>
    <name>ZelFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Klasör adı:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Toplam dosya sayısı:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Toplam depolama alanı:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Tam yol:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>ZelVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Kasa sürümü:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Yükselt</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Şifreleme türü:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Toplam dosya sayısı:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Toplam depolama alanı:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Tam Fiziksel Yol:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Kasa Parolası Belirle</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Kasayı onar</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Eşitleme</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Eşitleme eşleri:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Ana bilgisayar</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Yerel klasör</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Kasa klasörü</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Eşitle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The folder %1 cannot be synchronised with this vault: it holds the vault&apos;s own files or lies among them.</source>
        <translation>%1 klasörü bu kasayla eşitlenemez: kasanın kendi dosyalarını içeriyor veya onların arasında bulunuyor.</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Lütfen eşitlenecek bir klasör seçin:</translation>
    </message>
    <message>
        <source>The vault&apos;s key could not be confirmed on its index file. The vault password was not set.</source>
        <translation>Kasanın anahtarı dizin dosyasında doğrulanamadı. Kasa parolası belirlenmedi.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Anahtarı şifrelemek için lütfen yeni bir parola girin:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Lütfen yeniden deneyin ve bir parola girin</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be read. The vault password was not set.</source>
        <translation>Kasanın anahtar dosyası okunamadı. Kasa parolası belirlenmedi.</translation>
    </message>
    <message>
        <source>The vault&apos;s key file could not be written. The vault password was not set.</source>
        <translation>Kasanın anahtar dosyası yazılamadı. Kasa parolası belirlenmedi.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Kasayı en son sürüme yükseltmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded; it keeps its format.</source>
        <translation>Kasa yükseltilemedi; biçimini koruyor.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Onarım İlerlemesi</translation>
    </message>
</context>
<context>
    <name>morvane_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Son Kullanıcı Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Lütfen aşağıdaki Lisans Sözleşmesini dikkatle okuyun</translation>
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
&lt;p&gt;&lt;b&gt;BRELWICK SON KULLANICI LİSANS SÖZLEŞMESİ (GEÇİCİ METİN)&lt;/b&gt;&lt;/p&gt;
&lt;p&gt;Bu geçici sözleşme, yayıncının sağlayacağı nihai lisans koşullarının yerine geçer. Bu sözleşme, bu sürücüdeki Brelwick (&quot;Yazılım&quot;) kopyası için sizinle Yazılımın yayıncısı arasında yapılan bir sözleşmedir.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Kullanım.&lt;/b&gt; Yazılımı, kendi dosyalarınızı şifreli kasalarda saklamak için, Yazılımı taşıyan sürücüyü taktığınız herhangi bir bilgisayarda kullanabilirsiniz.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Verileriniz.&lt;/b&gt; Yazılım dosyalarınızı parolanızla şifreler. Parolanız olmadan yayıncı dahil hiç kimse dosyalarınızı kurtaramaz. Parolanızı güvende tutun ve kasalarınızın yedeklerini alın.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Kısıtlamalar.&lt;/b&gt; Yazılımı satamaz, kiralayamaz, alt lisanslayamaz veya bildirimlerini kaldıramazsınız.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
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
&lt;p&gt;&lt;b&gt;4. Güncellemeler ve ağ kullanımı.&lt;/b&gt; Yazılım güncellemeleri denetleyebilir ve yalnızca siz kabul ettiğinizde bir sorun raporu gönderebilir. Parolalarınız ve anahtarlarınız asla gönderilmez.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Garanti yoktur.&lt;/b&gt; Yazılım, yasaların izin verdiği ölçüde, hiçbir türde garanti olmaksızın &quot;olduğu gibi&quot; sağlanır.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Sorumluluğun sınırlandırılması.&lt;/b&gt; Yasaların izin verdiği ölçüde yayıncı, Yazılımın kullanımından doğan veri kaybı veya diğer zararlardan sorumlu değildir.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;7. Gizlilik.&lt;/b&gt; Yayıncının kişisel bilgileri nasıl işlediği Gizlilik Bildiriminde açıklanmıştır.&lt;/p&gt;
&lt;p&gt;Aşağıdaki kutuyu işaretleyerek bu sözleşmeyi okuduğunuzu ve kabul ettiğinizi onaylarsınız.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and </source>
        <translation>Okudum ve kabul ediyorum: Lisans Sözleşmesi ve </translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Gizlilik Bildirimi</translation>
    </message>
</context>
<context>
    <name>morvane_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Veri Koruma</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>Dosyalarınızı korumanın 4 yolu</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Dosyaları ana ekrana sürükleyip bırakın</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Dosyaları kopyalayıp ana ekrana yapıştırın</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Dosyalara göz atıp eklemek için &apos;Dosya Ekle&apos; düğmesine tıklayın</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Verilerinizi kayba karşı korumak için Verileri Yedekle&apos;yi kullanın</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Bir daha gösterme</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
</TS>
