// The privacy policy: what the client keeps on the device, sends to the platform and sends to
// outside services. The table of outside services is drawn from the build configuration, so a
// service added there without a purpose here stops the page build.

// Outside services by purpose: the configuration's service names, and what each purpose sends.
const SERVICE_GROUPS = [
  { id: 'map', services: ['vectorTiles', 'osmTiles', 'osmTilesSub', 'basemapCdn', 'demoTiles', 'gsiTiles', 'imageryTiles'] },
  { id: 'routes', services: ['osrmPrimary', 'osrmSecondary', 'valhalla'] },
  { id: 'search', services: ['gsiAddressSearch', 'nominatim', 'photon'] },
  { id: 'roads', services: ['overpassPrimary', 'overpassSecondary'] },
  { id: 'weather', services: ['weather'] },
  { id: 'postal', services: ['postalPrimary', 'postalSecondary'] },
  { id: 'vin', services: ['vinDecoder'] },
  { id: 'street', services: ['streetImagery'] },
  { id: 'files', services: ['webFontCss', 'webFontFiles', 'staticCdn'] },
  { id: 'media', services: ['videoCdn', 'objectStorage'] },
  { id: 'forms', services: ['formRelay', 'sheetScript', 'sheetScriptContent'] },
  { id: 'errors', services: ['errorReports'] },
];

const SERVICE_TEXTS = {
  ja: {
    head: ['用途', '送られる内容', '宛先'],
    map: ['地図の表示', '画面に表示している地図の範囲'],
    routes: ['ルート検索', '出発地・経由地・目的地の位置'],
    search: ['場所の検索', '入力した検索語'],
    roads: ['道路情報（料金・通行規制）', 'ルート周辺の範囲'],
    weather: ['天気', '表示する場所の位置'],
    postal: ['郵便番号から住所', '入力した郵便番号'],
    vin: ['車台番号の確認', '入力した車台番号'],
    street: ['道路の写真と標識', '地図上の位置'],
    files: ['文字フォントと共通ファイル', 'ファイルの要求のみ'],
    media: ['動画とアップロードしたファイル', '開く・送るファイル（写真、書類）'],
    forms: ['お問い合わせ・ご意見フォーム', 'フォームに書いた内容'],
    errors: ['エラー報告', '個人の値を除いたエラー報告（ビルドで有効にした場合のみ）'],
  },
  uz: {
    head: ['Maqsad', 'Nima yuboriladi', 'Manzillar'],
    map: ['Xaritani koʻrsatish', 'Ekrandagi xarita hududi'],
    routes: ['Yoʻnalish qurish', 'Boshlanish, oraliq va manzil nuqtalari'],
    search: ['Joy qidirish', 'Siz yozgan qidiruv soʻzlari'],
    roads: ['Yoʻl maʼlumotlari (toʻlovlar, cheklovlar)', 'Yoʻnalish atrofidagi hudud'],
    weather: ['Ob-havo', 'Koʻrilayotgan joyning joylashuvi'],
    postal: ['Pochta indeksi boʻyicha manzil', 'Siz kiritgan pochta indeksi'],
    vin: ['Avtomobil VIN raqamini tekshirish', 'Siz kiritgan VIN raqam'],
    street: ['Yoʻl suratlari va belgilari', 'Xaritadagi joylashuv'],
    files: ['Shriftlar va umumiy fayllar', 'Faqat fayl soʻrovi'],
    media: ['Videolar va yuklangan fayllar', 'Siz ochgan yoki yuborgan fayllar (rasmlar, hujjatlar)'],
    forms: ['Aloqa va fikr-mulohaza shakllari', 'Shaklga yozganlaringiz'],
    errors: ['Xato hisobotlari', 'Shaxsiy qiymatlarsiz xato hisoboti (faqat yigʻmada yoqilgan boʻlsa)'],
  },
  en: {
    head: ['Purpose', 'What they receive', 'Addresses'],
    map: ['Showing the map', 'The part of the map on your screen'],
    routes: ['Planning routes', 'The start, stops and destination'],
    search: ['Searching for places', 'The words you search for'],
    roads: ['Road data (tolls, restrictions)', 'The area along the route'],
    weather: ['Weather', 'The position of the place you look at'],
    postal: ['Address from a postal code', 'The postal code you enter'],
    vin: ['Checking a vehicle identification number', 'The number you enter'],
    street: ['Street pictures and road signs', 'The position on the map'],
    files: ['Fonts and shared files', 'Only the request for the file'],
    media: ['Videos and uploaded files', 'The files you open or send (photos, documents)'],
    forms: ['Contact and feedback forms', 'What you write in the form'],
    errors: ['Error reports', 'An error report without personal values, only where the build turns reporting on'],
  },
  ru: {
    head: ['Назначение', 'Что получают', 'Адреса'],
    map: ['Показ карты', 'Участок карты на вашем экране'],
    routes: ['Построение маршрутов', 'Начало, остановки и пункт назначения'],
    search: ['Поиск мест', 'Слова, которые вы ищете'],
    roads: ['Данные о дорогах (платные участки, ограничения)', 'Район вдоль маршрута'],
    weather: ['Погода', 'Координаты выбранного места'],
    postal: ['Адрес по почтовому индексу', 'Введённый почтовый индекс'],
    vin: ['Проверка VIN-номера автомобиля', 'Введённый номер'],
    street: ['Фотографии улиц и дорожные знаки', 'Точка на карте'],
    files: ['Шрифты и общие файлы', 'Только запрос файла'],
    media: ['Видео и загруженные файлы', 'Файлы, которые вы открываете или отправляете (фото, документы)'],
    forms: ['Формы обратной связи', 'То, что вы пишете в форме'],
    errors: ['Отчёты об ошибках', 'Отчёт об ошибке без личных данных, только если отчёты включены в сборке'],
  },
  zh: {
    head: ['用途', '对方收到的内容', '地址'],
    map: ['显示地图', '屏幕上显示的地图范围'],
    routes: ['规划路线', '起点、途经点和终点'],
    search: ['搜索地点', '您输入的搜索词'],
    roads: ['道路数据（收费、通行限制）', '路线沿途的范围'],
    weather: ['天气', '所查看地点的位置'],
    postal: ['由邮政编码查地址', '您输入的邮政编码'],
    vin: ['核对车辆识别号（VIN）', '您输入的号码'],
    street: ['街景照片和道路标志', '地图上的位置'],
    files: ['字体和公共文件', '仅文件请求本身'],
    media: ['视频和上传的文件', '您打开或发送的文件（照片、文件）'],
    forms: ['联系和意见表单', '您在表单中填写的内容'],
    errors: ['错误报告', '不含个人信息的错误报告（仅在构建中开启时）'],
  },
  vi: {
    head: ['Mục đích', 'Họ nhận được gì', 'Địa chỉ'],
    map: ['Hiển thị bản đồ', 'Vùng bản đồ trên màn hình của bạn'],
    routes: ['Lập lộ trình', 'Điểm đi, điểm dừng và điểm đến'],
    search: ['Tìm địa điểm', 'Từ khóa bạn tìm'],
    roads: ['Dữ liệu đường (phí cầu đường, hạn chế)', 'Khu vực dọc theo lộ trình'],
    weather: ['Thời tiết', 'Vị trí của nơi bạn xem'],
    postal: ['Địa chỉ từ mã bưu điện', 'Mã bưu điện bạn nhập'],
    vin: ['Kiểm tra số khung xe (VIN)', 'Số bạn nhập'],
    street: ['Ảnh đường phố và biển báo', 'Vị trí trên bản đồ'],
    files: ['Phông chữ và tệp dùng chung', 'Chỉ yêu cầu tải tệp'],
    media: ['Video và tệp tải lên', 'Tệp bạn mở hoặc gửi (ảnh, giấy tờ)'],
    forms: ['Biểu mẫu liên hệ và góp ý', 'Nội dung bạn viết trong biểu mẫu'],
    errors: ['Báo cáo lỗi', 'Báo cáo lỗi không có thông tin cá nhân, chỉ khi bản dựng bật tính năng này'],
  },
  ne: {
    head: ['उद्देश्य', 'उनीहरूले के पाउँछन्', 'ठेगानाहरू'],
    map: ['नक्सा देखाउन', 'तपाईंको स्क्रिनमा देखिएको नक्साको भाग'],
    routes: ['बाटो योजना', 'सुरु, बीचका बिसौनी र गन्तव्य'],
    search: ['ठाउँ खोज्न', 'तपाईंले खोजेका शब्दहरू'],
    roads: ['सडक जानकारी (टोल, प्रतिबन्ध)', 'बाटो वरपरको क्षेत्र'],
    weather: ['मौसम', 'तपाईंले हेरेको ठाउँको स्थान'],
    postal: ['हुलाक नम्बरबाट ठेगाना', 'तपाईंले लेखेको हुलाक नम्बर'],
    vin: ['सवारी पहिचान नम्बर (VIN) जाँच', 'तपाईंले लेखेको नम्बर'],
    street: ['सडकका तस्बिर र चिन्हहरू', 'नक्सामा रहेको स्थान'],
    files: ['फन्ट र साझा फाइलहरू', 'फाइलको अनुरोध मात्र'],
    media: ['भिडियो र अपलोड गरिएका फाइलहरू', 'तपाईंले खोल्ने वा पठाउने फाइल (फोटो, कागजात)'],
    forms: ['सम्पर्क र सुझाव फारम', 'फारममा तपाईंले लेखेको कुरा'],
    errors: ['त्रुटि प्रतिवेदन', 'व्यक्तिगत मान हटाइएको त्रुटि प्रतिवेदन (बिल्डमा खुला गरिएको बेला मात्र)'],
  },
};

const hostOf = (origin) => origin.replace(/^https?:\/\//, '');

/** The table of outside services in one language, from the configuration's origins. */
export function servicesTable(lang, config) {
  const texts = SERVICE_TEXTS[lang];
  const named = new Set(SERVICE_GROUPS.flatMap((group) => group.services));
  const unnamed = Object.keys(config.services).filter((name) => !named.has(name));
  if (unnamed.length > 0) throw new Error(`privacy page: no purpose for the outside services ${unnamed.join(', ')}`);
  const rows = SERVICE_GROUPS.map((group) => {
    const hosts = group.services.filter((name) => config.services[name]).map((name) => `<code>${hostOf(config.services[name])}</code>`);
    const [purpose, sent] = texts[group.id];
    return `<tr><th scope="row">${purpose}</th><td>${sent}</td><td>${hosts.join(' ')}</td></tr>`;
  });
  const [a, b, c] = texts.head;
  return `<div class="table-wrap"><table>\n<thead><tr><th scope="col">${a}</th><th scope="col">${b}</th><th scope="col">${c}</th></tr></thead>\n<tbody>\n${rows.join('\n')}\n</tbody>\n</table></div>`;
}

const api = (config) => `<code>${hostOf(config.apiOrigin)}</code>`;

export default {
  name: 'privacy',
  updated: '2026-12-13',
  languages: {
    ja: {
      lead: `<p class="lead">Tenvo は、日本で働く・働きたい外国人ドライバーと、その人たちを雇用・教育する会社・教習所・紹介機関のためのアプリです。このページでは、アプリが端末に保存するもの、Tenvo のプラットフォームへ送るもの、外部のサービスへ送るものを、そのまま説明します。</p>`,
      sections: [
        {
          id: 'device',
          heading: '端末に保存するもの',
          html: `<p>アプリはウィンドウのローカルストレージ（デスクトップではユーザーのプロファイルフォルダー内）に次のものを保存します。</p>
<ul>
<li>ログイン状態：アクセストークン、リフレッシュトークン、セッション番号、ユーザー情報。Linux デスクトップでは、利用できる場合リフレッシュトークンをデスクトップのキーリング（Secret Service）に保存し、利用できない場合はローカルストレージに保存します。</li>
<li>初回起動時に作る無作為の端末 ID。あなた個人ではなく、このインストールを表します。</li>
<li>すぐに切り替えるために残すと選んだアカウント（メールアドレス、名前。トークンはキーリングへ）。</li>
<li>下書き：履歴書、応募、求人広告、メモ。アプリが閉じても失われないようにするためです。</li>
<li>求人と教習所の一覧の写し。一覧をすぐに開き、オフラインでも見られるようにするためです。</li>
<li>学習の進み具合、地図の保存ルートと最近の場所、通知の設定。</li>
<li>端末の設定：表示言語、ダークモード、音、アップデートの設定。</li>
<li>アプリが見つけた問題の短い一覧（最大 40 件）。アプリを開いている間だけメモリーに置き、保存はしません。</li>
</ul>
<p>ログアウトすると、そのアカウントのセッション、下書き、写しを端末から消します。端末の設定と切り替え用のアカウント一覧は、あなたが消すまで残ります。</p>`,
        },
        {
          id: 'platform',
          heading: 'Tenvo のプラットフォームへ送るもの',
          html: (config) => `<p>共有の記録はプラットフォームのサーバー（${api(config)}）が保管します。アプリが送るのは次のものです。通信はすべて暗号化されます。</p>
<ul>
<li>アカウントに入力した内容：メールアドレス、パスワード（サーバーはソルト付きハッシュだけを保管）、氏名、役割。会社・紹介機関の場合は会社名、法人番号、住所、担当者。</li>
<li>保存したときや応募したときのプロフィール、履歴書、応募内容。応募先の会社はあなたの応募と履歴書を見ることができます。</li>
<li>すべての要求に付ける端末 ID、プラットフォーム（例：linux）、アプリのバージョン、セッション番号。設定画面でログイン中の端末を確認し、終了できるようにするためです。</li>
<li>ログイン中の学習の進み具合。ほかの端末でも続けられるようにするためです。</li>
<li>通知をオンにした場合のみ、この端末の通知登録。</li>
<li>アシスタントへのメッセージと、面接通話の接続情報。通話の映像と音声は、ネットワークが許す限り相手の端末と直接やり取りします。</li>
<li>あなたが出した申請：会社の確認、運転免許の確認、アカウントの削除。</li>
</ul>
<p>アプリは広告 ID を送らず、広告や追跡のためのコードを含みません。</p>`,
        },
        {
          id: 'services',
          heading: '外部のサービスへ送るもの',
          html: (config) => `<p>一部の機能は公開サービスを直接呼び出します。相手が受け取るのは、あなたの IP アドレスとその機能に必要な内容だけで、アカウントの情報は送りません。</p>
${servicesTable('ja', config)}`,
        },
        {
          id: 'purposes',
          heading: '利用する目的',
          html: `<p>アカウントの運用、求人と教習所の表示、あなたが選んだ会社への応募の取り次ぎ、安全なログインの維持、不具合の修正のためにだけ使います。あなたの情報を販売することはありません。</p>`,
        },
        {
          id: 'sharing',
          heading: '誰が何を見るか',
          html: `<ul>
<li>会社と教習所は、あなたが送った応募と、その応募に付けた履歴書を見ます。</li>
<li>紹介機関は、あなたが同意した範囲の情報だけを見ます。同意はいつでも取り消せます。</li>
<li>公開した求人広告と教習所の情報は、誰でも見られます。</li>
<li>Tenvo の運営担当者は、会社の確認、不正利用への対応、問い合わせへの回答に必要な範囲で記録を見ます。</li>
</ul>`,
        },
        {
          id: 'retention',
          heading: '保管する期間',
          html: `<p>プラットフォームの記録は、アカウントがある間保管します。アカウントを削除したときに何が消え、何が残るかは「<a href="/delete-account">アカウントの削除</a>」のページに書いてあります。</p>`,
        },
        {
          id: 'choices',
          heading: 'あなたができること',
          html: `<ul>
<li>プロフィールはアプリの中でいつでも確認・修正できます。</li>
<li>設定でログイン中の端末を確認し、ほかの端末のセッションを終了できます。</li>
<li>通知はいつでもオフにできます。</li>
<li>アカウントはアプリの中から削除できます。</li>
<li>情報の写し、訂正、利用の停止は {{support}} へご連絡ください。</li>
</ul>`,
        },
        {
          id: 'contact',
          heading: 'お問い合わせ',
          html: `<p>個人情報の扱いについてのご質問は {{support}} までお送りください。このポリシーを変える場合は、このページとアプリの中でお知らせします。</p>`,
        },
      ],
    },
    uz: {
      lead: `<p class="lead">Tenvo — Yaponiyada ishlaydigan yoki ishlamoqchi boʻlgan xorijiy haydovchilar hamda ularni ishga oladigan va oʻqitadigan kompaniyalar, maktablar va agentliklar uchun ilova. Bu sahifada ilova qurilmada nimani saqlashi, Tenvo platformasiga nimani yuborishi va tashqi xizmatlarga nimani yuborishi ochiq aytilgan.</p>`,
      sections: [
        {
          id: 'device',
          heading: 'Qurilmada nima saqlanadi',
          html: `<p>Ilova oynaning mahalliy xotirasida (kompyuterda — foydalanuvchi profili papkasida) quyidagilarni saqlaydi:</p>
<ul>
<li>Kirish holati: kirish tokeni, yangilash tokeni, seans raqami va foydalanuvchi yozuvi. Linux kompyuterida yangilash tokeni imkon boʻlsa ish stoli kalitlar omborida (Secret Service), boʻlmasa mahalliy xotirada saqlanadi.</li>
<li>Birinchi ishga tushirishda yaratiladigan tasodifiy qurilma identifikatori. U sizni emas, shu oʻrnatishni bildiradi.</li>
<li>Tez almashtirish uchun saqlashni tanlagan hisoblaringiz (e-pochta, ism; tokenlar kalitlar omborida).</li>
<li>Qoralamalar: rezyume, arizalar, eʼlonlar va eslatmalar — ilova yopilsa ham yoʻqolmasligi uchun.</li>
<li>Ish va maktab eʼlonlari roʻyxatining nusxalari — roʻyxat tez ochilishi va internetsiz ham koʻrinishi uchun.</li>
<li>Oʻqish natijalari, xaritadagi saqlangan yoʻnalishlar va soʻnggi joylar, bildirishnoma sozlamalari.</li>
<li>Qurilma sozlamalari: interfeys tili, tungi rejim, ovoz, yangilanish sozlamalari.</li>
<li>Ilova topgan muammolarning qisqa roʻyxati (koʻpi bilan 40 ta). U faqat ilova ochiq paytda xotirada turadi va saqlanmaydi.</li>
</ul>
<p>Hisobdan chiqqaningizda ilova shu hisobning seansi, qoralamalari va nusxalarini qurilmadan oʻchiradi. Qurilma sozlamalari va almashtirish roʻyxati siz oʻchirmaguningizcha qoladi.</p>`,
        },
        {
          id: 'platform',
          heading: 'Tenvo platformasiga nima yuboriladi',
          html: (config) => `<p>Umumiy yozuvlarni platforma serveri (${api(config)}) saqlaydi. Ilova unga quyidagilarni yuboradi; barcha aloqa shifrlangan:</p>
<ul>
<li>Hisob uchun kiritganlaringiz: e-pochta, parol (server faqat tuzlangan xeshini saqlaydi), ism, rol; kompaniya va agentliklar uchun kompaniya nomi, korporativ raqam, manzil va masʼul shaxs.</li>
<li>Saqlaganingizda yoki ariza berganingizda profil, rezyume va arizalar. Ariza bergan kompaniyangiz arizangiz va rezyumengizni koʻradi.</li>
<li>Har bir soʻrov bilan: qurilma identifikatori, platforma (masalan, linux), ilova versiyasi va seans raqami — sozlamalarda seanslaringizni koʻrib, yakunlay olishingiz uchun.</li>
<li>Hisobga kirgan boʻlsangiz, oʻqish natijalari — boshqa qurilmalarda davom ettirish uchun.</li>
<li>Faqat bildirishnomalarni yoqsangiz, shu qurilmaning bildirishnoma roʻyxati.</li>
<li>Yordamchiga xabarlar va video suhbat ulanish maʼlumotlari. Suhbatning tasvir va ovozi tarmoq imkon bersa, toʻgʻridan-toʻgʻri suhbatdosh qurilmasiga boradi.</li>
<li>Siz bergan soʻrovlar: kompaniyani tasdiqlash, haydovchilik guvohnomasini tekshirish, hisobni oʻchirish.</li>
</ul>
<p>Ilova reklama identifikatorlarini yubormaydi va reklama yoki kuzatuv kodiga ega emas.</p>`,
        },
        {
          id: 'services',
          heading: 'Tashqi xizmatlarga nima yuboriladi',
          html: (config) => `<p>Baʼzi funksiyalar ommaviy xizmatlarga toʻgʻridan-toʻgʻri murojaat qiladi. Ular faqat IP manzilingizni va funksiya uchun zarur maʼlumotni oladi, hisobingizdan hech narsa olmaydi.</p>
${servicesTable('uz', config)}`,
        },
        {
          id: 'purposes',
          heading: 'Maʼlumotlar nima uchun ishlatiladi',
          html: `<p>Faqat hisobingizni yuritish, ish va maktablarni koʻrsatish, arizalaringizni siz tanlagan kompaniyalarga yetkazish, xavfsiz kirishni taʼminlash va xatolarni tuzatish uchun. Maʼlumotlaringizni sotmaymiz.</p>`,
        },
        {
          id: 'sharing',
          heading: 'Kim nimani koʻradi',
          html: `<ul>
<li>Kompaniyalar va maktablar siz yuborgan arizani va unga ilova qilingan rezyumeni koʻradi.</li>
<li>Agentliklar faqat siz rozilik bergan maʼlumotni koʻradi; rozilikni istalgan vaqtda qaytarib olishingiz mumkin.</li>
<li>Eʼlon qilingan ish va maktab eʼlonlarini hamma koʻradi.</li>
<li>Tenvo xodimlari yozuvlarni faqat kompaniyani tasdiqlash, suiisteʼmolga qarshi choralar va murojaatlarga javob berish uchun zarur darajada koʻradi.</li>
</ul>`,
        },
        {
          id: 'retention',
          heading: 'Maʼlumotlar qancha saqlanadi',
          html: `<p>Platforma yozuvlari hisobingiz mavjud ekan saqlanadi. Hisob oʻchirilganda nima oʻchib, nima qolishi “<a href="/delete-account">Hisobni oʻchirish</a>” sahifasida yozilgan.</p>`,
        },
        {
          id: 'choices',
          heading: 'Siz nima qila olasiz',
          html: `<ul>
<li>Profilingizni ilovada istalgan vaqtda koʻrib, tuzatishingiz mumkin.</li>
<li>Sozlamalarda faol qurilmalarni koʻrib, boshqa qurilmalardagi seanslarni yakunlashingiz mumkin.</li>
<li>Bildirishnomalarni istalgan vaqtda oʻchirishingiz mumkin.</li>
<li>Hisobni ilovaning oʻzidan oʻchirishingiz mumkin.</li>
<li>Maʼlumotlaringiz nusxasi, tuzatish yoki ishlatishni toʻxtatish uchun {{support}} manziliga yozing.</li>
</ul>`,
        },
        {
          id: 'contact',
          heading: 'Aloqa',
          html: `<p>Shaxsiy maʼlumotlar boʻyicha savollarni {{support}} manziliga yuboring. Bu siyosat oʻzgarsa, shu sahifada va ilovada xabar beramiz.</p>`,
        },
      ],
    },
    en: {
      lead: `<p class="lead">Tenvo is an app for foreign drivers who work, or want to work, in Japan, and for the companies, driving schools and agencies that hire and train them. This page says plainly what the app keeps on your device, what it sends to the Tenvo platform and what it sends to outside services.</p>`,
      sections: [
        {
          id: 'device',
          heading: 'What stays on your device',
          html: `<p>The app keeps the following in its window's local storage (on the desktop, inside your user profile folder):</p>
<ul>
<li>Your sign-in: an access token, a refresh token, the session number and your user record. On the Linux desktop the refresh token goes to the desktop keyring (Secret Service) when one is available, otherwise to local storage.</li>
<li>A random device identifier made at the first start. It stands for this installation, not for you.</li>
<li>Accounts you chose to keep for quick switching (e-mail address and name; their tokens in the keyring).</li>
<li>Drafts: your resume, applications, advertisements and notes, so nothing is lost if the app closes.</li>
<li>Copies of the job and school lists, so they open at once and work offline.</li>
<li>Study progress, saved routes and recent places on the map, notification settings.</li>
<li>Settings of the device: interface language, dark mode, sound, update settings.</li>
<li>A short list of problems the app noticed (at most 40), held in memory only while the app is open and never saved.</li>
</ul>
<p>When you sign out, the app removes that account's session, drafts and copies from the device. The device settings and the quick-switch list stay until you remove them.</p>`,
        },
        {
          id: 'platform',
          heading: 'What the app sends to the Tenvo platform',
          html: (config) => `<p>The platform's server (${api(config)}) keeps the shared records. The app sends it the following, always over an encrypted connection:</p>
<ul>
<li>What you enter for your account: e-mail address, password (the server keeps only a salted hash), name and role; for companies and agencies also the company name, corporate number, address and contact person.</li>
<li>Your profile, resume and applications when you save them or apply. The company you apply to sees your application and resume.</li>
<li>With every request: the device identifier, the platform (for example linux), the app version and the session number, so that you can see and end your sessions in the settings.</li>
<li>Your study progress while you are signed in, so it follows you to other devices.</li>
<li>A notification registration for this device, only if you turn notifications on.</li>
<li>Messages to the assistant and the connection data of interview calls. The picture and sound of a call go directly between the two devices where the network allows.</li>
<li>Requests you make: company verification, driving licence check, deletion of your account.</li>
</ul>
<p>The app sends no advertising identifiers and contains no advertising or tracking code.</p>`,
        },
        {
          id: 'services',
          heading: 'What the app sends to outside services',
          html: (config) => `<p>Some features call public services directly. They receive your IP address and what the feature needs, and nothing from your account.</p>
${servicesTable('en', config)}`,
        },
        {
          id: 'purposes',
          heading: 'Why we use your data',
          html: `<p>Only to run your account, show you jobs and schools, pass your applications to the companies you choose, keep your sign-in safe and fix problems. We do not sell your data.</p>`,
        },
        {
          id: 'sharing',
          heading: 'Who sees what',
          html: `<ul>
<li>Companies and schools see the applications you send them and the resume attached to each.</li>
<li>Agencies see only what you consented to share; you can withdraw a consent at any time.</li>
<li>Published job and school advertisements are visible to everyone.</li>
<li>Tenvo staff look at records only as far as company verification, action against abuse and answering your questions require.</li>
</ul>`,
        },
        {
          id: 'retention',
          heading: 'How long data is kept',
          html: `<p>The platform keeps its records while your account exists. What is deleted and what is kept when you delete your account is on the page “<a href="/delete-account">Deleting your account</a>”.</p>`,
        },
        {
          id: 'choices',
          heading: 'Your choices',
          html: `<ul>
<li>You can see and correct your profile in the app at any time.</li>
<li>In the settings you can see the devices signed in and end the sessions of other devices.</li>
<li>You can turn notifications off at any time.</li>
<li>You can delete your account from within the app.</li>
<li>For a copy of your data, a correction or to stop its use, write to {{support}}.</li>
</ul>`,
        },
        {
          id: 'contact',
          heading: 'Contact',
          html: `<p>Send questions about your personal data to {{support}}. If this policy changes, we say so on this page and in the app.</p>`,
        },
      ],
    },
    ru: {
      lead: `<p class="lead">Tenvo — приложение для иностранных водителей, которые работают или хотят работать в Японии, а также для компаний, автошкол и агентств, которые их нанимают и обучают. На этой странице прямо сказано, что приложение хранит на устройстве, что отправляет платформе Tenvo и что — внешним сервисам.</p>`,
      sections: [
        {
          id: 'device',
          heading: 'Что хранится на устройстве',
          html: `<p>Приложение хранит в локальном хранилище своего окна (на компьютере — в папке профиля пользователя):</p>
<ul>
<li>Данные входа: токен доступа, токен обновления, номер сеанса и запись пользователя. На компьютере с Linux токен обновления хранится в связке ключей (Secret Service), если она доступна, иначе — в локальном хранилище.</li>
<li>Случайный идентификатор устройства, созданный при первом запуске. Он обозначает эту установку, а не вас.</li>
<li>Аккаунты, которые вы решили сохранить для быстрого переключения (адрес e-mail и имя; их токены — в связке ключей).</li>
<li>Черновики: резюме, отклики, объявления и заметки — чтобы ничего не потерялось, если приложение закроется.</li>
<li>Копии списков вакансий и автошкол — чтобы они открывались сразу и работали без сети.</li>
<li>Прогресс обучения, сохранённые маршруты и недавние места на карте, настройки уведомлений.</li>
<li>Настройки устройства: язык интерфейса, тёмная тема, звук, настройки обновлений.</li>
<li>Краткий список замеченных приложением проблем (не более 40) — только в памяти, пока приложение открыто; он не сохраняется.</li>
</ul>
<p>При выходе из аккаунта приложение удаляет с устройства его сеанс, черновики и копии. Настройки устройства и список для быстрого переключения остаются, пока вы их не удалите.</p>`,
        },
        {
          id: 'platform',
          heading: 'Что приложение отправляет платформе Tenvo',
          html: (config) => `<p>Общие записи хранит сервер платформы (${api(config)}). Приложение отправляет ему следующее, всегда по зашифрованному соединению:</p>
<ul>
<li>То, что вы вводите для аккаунта: адрес e-mail, пароль (сервер хранит только его хеш с солью), имя и роль; для компаний и агентств также название компании, корпоративный номер, адрес и контактное лицо.</li>
<li>Профиль, резюме и отклики — когда вы их сохраняете или откликаетесь. Компания, в которую вы откликнулись, видит ваш отклик и резюме.</li>
<li>С каждым запросом: идентификатор устройства, платформу (например, linux), версию приложения и номер сеанса — чтобы вы могли видеть и завершать свои сеансы в настройках.</li>
<li>Прогресс обучения, пока вы вошли в аккаунт, — чтобы продолжать на других устройствах.</li>
<li>Регистрацию уведомлений для этого устройства — только если вы включили уведомления.</li>
<li>Сообщения ассистенту и данные подключения для видеособеседований. Изображение и звук звонка идут напрямую между устройствами, если сеть это позволяет.</li>
<li>Ваши заявки: проверка компании, проверка водительского удостоверения, удаление аккаунта.</li>
</ul>
<p>Приложение не отправляет рекламные идентификаторы и не содержит рекламного или отслеживающего кода.</p>`,
        },
        {
          id: 'services',
          heading: 'Что приложение отправляет внешним сервисам',
          html: (config) => `<p>Некоторые функции обращаются к общедоступным сервисам напрямую. Они получают ваш IP-адрес и то, что нужно функции, и ничего из вашего аккаунта.</p>
${servicesTable('ru', config)}`,
        },
        {
          id: 'purposes',
          heading: 'Зачем мы используем данные',
          html: `<p>Только чтобы вести ваш аккаунт, показывать вакансии и автошколы, передавать ваши отклики выбранным вами компаниям, защищать вход и исправлять ошибки. Мы не продаём ваши данные.</p>`,
        },
        {
          id: 'sharing',
          heading: 'Кто что видит',
          html: `<ul>
<li>Компании и автошколы видят отправленные им отклики и приложенное к ним резюме.</li>
<li>Агентства видят только то, на что вы дали согласие; согласие можно отозвать в любое время.</li>
<li>Опубликованные объявления о работе и автошколах видны всем.</li>
<li>Сотрудники Tenvo смотрят записи только в той мере, в какой это нужно для проверки компаний, борьбы со злоупотреблениями и ответов на ваши вопросы.</li>
</ul>`,
        },
        {
          id: 'retention',
          heading: 'Сколько хранятся данные',
          html: `<p>Платформа хранит записи, пока существует ваш аккаунт. Что удаляется и что остаётся при удалении аккаунта, описано на странице «<a href="/delete-account">Удаление аккаунта</a>».</p>`,
        },
        {
          id: 'choices',
          heading: 'Ваши возможности',
          html: `<ul>
<li>Профиль можно посмотреть и исправить в приложении в любое время.</li>
<li>В настройках видно, на каких устройствах выполнен вход, и можно завершить сеансы других устройств.</li>
<li>Уведомления можно выключить в любое время.</li>
<li>Аккаунт можно удалить прямо в приложении.</li>
<li>Чтобы получить копию данных, исправить их или прекратить их использование, напишите на {{support}}.</li>
</ul>`,
        },
        {
          id: 'contact',
          heading: 'Контакты',
          html: `<p>Вопросы о ваших персональных данных присылайте на {{support}}. Если политика изменится, мы сообщим об этом на этой странице и в приложении.</p>`,
        },
      ],
    },
    zh: {
      lead: `<p class="lead">Tenvo 是一款面向在日本工作或希望在日本工作的外国司机，以及雇用和培训他们的公司、驾校和中介机构的应用。本页如实说明应用在设备上保存什么、发送给 Tenvo 平台什么、发送给外部服务什么。</p>`,
      sections: [
        {
          id: 'device',
          heading: '保存在设备上的内容',
          html: `<p>应用在其窗口的本地存储中（桌面版位于您的用户配置文件夹内）保存以下内容：</p>
<ul>
<li>登录状态：访问令牌、刷新令牌、会话编号和用户记录。在 Linux 桌面上，如果有桌面密钥环（Secret Service），刷新令牌保存在其中，否则保存在本地存储中。</li>
<li>首次启动时生成的随机设备标识。它代表这次安装，而不是您本人。</li>
<li>您选择保留以便快速切换的账户（电子邮件地址和姓名；令牌保存在密钥环中）。</li>
<li>草稿：简历、申请、广告和笔记，以免应用关闭时内容丢失。</li>
<li>招聘和驾校列表的副本，以便快速打开并可离线查看。</li>
<li>学习进度、地图上保存的路线和最近的地点、通知设置。</li>
<li>设备设置：界面语言、深色模式、声音、更新设置。</li>
<li>应用发现的问题的简短列表（最多 40 条），仅在应用打开期间保存在内存中，不会写入存储。</li>
</ul>
<p>退出登录时，应用会从设备上删除该账户的会话、草稿和副本。设备设置和快速切换列表会保留，直到您自行删除。</p>`,
        },
        {
          id: 'platform',
          heading: '应用发送给 Tenvo 平台的内容',
          html: (config) => `<p>共享记录由平台服务器（${api(config)}）保存。应用通过加密连接向其发送以下内容：</p>
<ul>
<li>您为账户填写的内容：电子邮件地址、密码（服务器只保存加盐哈希）、姓名和角色；公司和中介机构还包括公司名称、法人编号、地址和联系人。</li>
<li>您保存或申请时的个人资料、简历和申请。您申请的公司可以看到您的申请和简历。</li>
<li>每次请求附带：设备标识、平台（例如 linux）、应用版本和会话编号，以便您在设置中查看和结束会话。</li>
<li>登录期间的学习进度，以便在其他设备上继续。</li>
<li>仅在您开启通知时，本设备的通知注册。</li>
<li>发给助手的消息和面试通话的连接信息。在网络允许时，通话的画面和声音在双方设备之间直接传输。</li>
<li>您提交的申请：公司认证、驾照核验、删除账户。</li>
</ul>
<p>应用不发送广告标识，也不包含任何广告或跟踪代码。</p>`,
        },
        {
          id: 'services',
          heading: '应用发送给外部服务的内容',
          html: (config) => `<p>部分功能会直接调用公共服务。它们只会收到您的 IP 地址和该功能所需的内容，不会收到您账户中的任何信息。</p>
${servicesTable('zh', config)}`,
        },
        {
          id: 'purposes',
          heading: '使用数据的目的',
          html: `<p>仅用于管理您的账户、向您展示招聘和驾校信息、将您的申请转交给您选择的公司、保障登录安全以及修复问题。我们不会出售您的数据。</p>`,
        },
        {
          id: 'sharing',
          heading: '谁能看到什么',
          html: `<ul>
<li>公司和驾校可以看到您发给他们的申请以及所附的简历。</li>
<li>中介机构只能看到您同意分享的内容；您可以随时撤回同意。</li>
<li>已发布的招聘和驾校广告所有人都能看到。</li>
<li>Tenvo 工作人员仅在公司认证、处理滥用行为和回答您的问题所需的范围内查看记录。</li>
</ul>`,
        },
        {
          id: 'retention',
          heading: '数据保存多久',
          html: `<p>只要您的账户存在，平台就会保存相关记录。删除账户时哪些会被删除、哪些会保留，请见“<a href="/delete-account">删除账户</a>”页面。</p>`,
        },
        {
          id: 'choices',
          heading: '您可以做的事',
          html: `<ul>
<li>您可以随时在应用中查看和修改个人资料。</li>
<li>您可以在设置中查看已登录的设备，并结束其他设备的会话。</li>
<li>您可以随时关闭通知。</li>
<li>您可以在应用内删除账户。</li>
<li>如需获取数据副本、更正数据或停止使用，请写信至 {{support}}。</li>
</ul>`,
        },
        {
          id: 'contact',
          heading: '联系我们',
          html: `<p>关于个人数据的问题请发送至 {{support}}。本政策如有变更，我们会在本页和应用中告知。</p>`,
        },
      ],
    },
    vi: {
      lead: `<p class="lead">Tenvo là ứng dụng dành cho tài xế nước ngoài đang làm việc hoặc muốn làm việc tại Nhật Bản, và cho các công ty, trường lái xe và tổ chức giới thiệu tuyển dụng, đào tạo họ. Trang này nói rõ ứng dụng lưu gì trên thiết bị của bạn, gửi gì đến nền tảng Tenvo và gửi gì đến các dịch vụ bên ngoài.</p>`,
      sections: [
        {
          id: 'device',
          heading: 'Những gì lưu trên thiết bị',
          html: `<p>Ứng dụng lưu những mục sau trong bộ nhớ cục bộ của cửa sổ (trên máy tính, trong thư mục hồ sơ người dùng của bạn):</p>
<ul>
<li>Trạng thái đăng nhập: mã truy cập, mã làm mới, số phiên và thông tin người dùng. Trên máy tính Linux, mã làm mới được lưu trong kho khóa của máy (Secret Service) nếu có, nếu không thì trong bộ nhớ cục bộ.</li>
<li>Một mã thiết bị ngẫu nhiên tạo ra ở lần khởi động đầu tiên. Mã này đại diện cho bản cài đặt, không phải cho bạn.</li>
<li>Các tài khoản bạn chọn giữ lại để chuyển nhanh (địa chỉ e-mail và tên; mã của chúng trong kho khóa).</li>
<li>Bản nháp: sơ yếu lý lịch, đơn ứng tuyển, tin đăng và ghi chú, để không mất gì nếu ứng dụng đóng lại.</li>
<li>Bản sao danh sách việc làm và trường lái, để mở nhanh và xem được khi không có mạng.</li>
<li>Tiến độ học, lộ trình đã lưu và địa điểm gần đây trên bản đồ, cài đặt thông báo.</li>
<li>Cài đặt của thiết bị: ngôn ngữ giao diện, chế độ tối, âm thanh, cài đặt cập nhật.</li>
<li>Danh sách ngắn các sự cố ứng dụng phát hiện (tối đa 40 mục), chỉ nằm trong bộ nhớ khi ứng dụng đang mở và không được lưu lại.</li>
</ul>
<p>Khi bạn đăng xuất, ứng dụng xóa phiên, bản nháp và bản sao của tài khoản đó khỏi thiết bị. Cài đặt thiết bị và danh sách chuyển nhanh vẫn giữ cho đến khi bạn xóa.</p>`,
        },
        {
          id: 'platform',
          heading: 'Những gì ứng dụng gửi đến nền tảng Tenvo',
          html: (config) => `<p>Máy chủ của nền tảng (${api(config)}) lưu giữ các hồ sơ dùng chung. Ứng dụng gửi đến đó những mục sau, luôn qua kết nối được mã hóa:</p>
<ul>
<li>Thông tin bạn nhập cho tài khoản: địa chỉ e-mail, mật khẩu (máy chủ chỉ giữ giá trị băm có muối), họ tên và vai trò; với công ty và tổ chức giới thiệu còn có tên công ty, mã số doanh nghiệp, địa chỉ và người liên hệ.</li>
<li>Hồ sơ, sơ yếu lý lịch và đơn ứng tuyển khi bạn lưu hoặc ứng tuyển. Công ty bạn ứng tuyển sẽ thấy đơn và sơ yếu lý lịch của bạn.</li>
<li>Kèm theo mỗi yêu cầu: mã thiết bị, nền tảng (ví dụ linux), phiên bản ứng dụng và số phiên, để bạn xem và kết thúc các phiên trong phần cài đặt.</li>
<li>Tiến độ học khi bạn đã đăng nhập, để tiếp tục trên thiết bị khác.</li>
<li>Đăng ký thông báo của thiết bị này, chỉ khi bạn bật thông báo.</li>
<li>Tin nhắn gửi trợ lý và dữ liệu kết nối của cuộc gọi phỏng vấn. Hình ảnh và âm thanh cuộc gọi đi thẳng giữa hai thiết bị khi mạng cho phép.</li>
<li>Các yêu cầu bạn gửi: xác minh công ty, kiểm tra bằng lái, xóa tài khoản.</li>
</ul>
<p>Ứng dụng không gửi mã quảng cáo và không chứa mã quảng cáo hay theo dõi nào.</p>`,
        },
        {
          id: 'services',
          heading: 'Những gì ứng dụng gửi đến dịch vụ bên ngoài',
          html: (config) => `<p>Một số chức năng gọi trực tiếp các dịch vụ công cộng. Họ chỉ nhận địa chỉ IP của bạn và những gì chức năng cần, không nhận gì từ tài khoản của bạn.</p>
${servicesTable('vi', config)}`,
        },
        {
          id: 'purposes',
          heading: 'Chúng tôi dùng dữ liệu để làm gì',
          html: `<p>Chỉ để vận hành tài khoản của bạn, hiển thị việc làm và trường lái, chuyển đơn ứng tuyển đến công ty bạn chọn, giữ đăng nhập an toàn và sửa lỗi. Chúng tôi không bán dữ liệu của bạn.</p>`,
        },
        {
          id: 'sharing',
          heading: 'Ai thấy được gì',
          html: `<ul>
<li>Công ty và trường lái thấy đơn bạn gửi cho họ và sơ yếu lý lịch kèm theo.</li>
<li>Tổ chức giới thiệu chỉ thấy những gì bạn đồng ý chia sẻ; bạn có thể rút lại sự đồng ý bất cứ lúc nào.</li>
<li>Tin tuyển dụng và tin trường lái đã đăng thì ai cũng xem được.</li>
<li>Nhân viên Tenvo chỉ xem hồ sơ trong phạm vi cần cho việc xác minh công ty, xử lý hành vi lạm dụng và trả lời câu hỏi của bạn.</li>
</ul>`,
        },
        {
          id: 'retention',
          heading: 'Dữ liệu được giữ bao lâu',
          html: `<p>Nền tảng giữ hồ sơ trong thời gian tài khoản của bạn còn tồn tại. Những gì bị xóa và những gì được giữ khi bạn xóa tài khoản có trong trang “<a href="/delete-account">Xóa tài khoản</a>”.</p>`,
        },
        {
          id: 'choices',
          heading: 'Bạn có thể làm gì',
          html: `<ul>
<li>Bạn có thể xem và sửa hồ sơ trong ứng dụng bất cứ lúc nào.</li>
<li>Trong phần cài đặt, bạn có thể xem các thiết bị đang đăng nhập và kết thúc phiên của thiết bị khác.</li>
<li>Bạn có thể tắt thông báo bất cứ lúc nào.</li>
<li>Bạn có thể xóa tài khoản ngay trong ứng dụng.</li>
<li>Để nhận bản sao dữ liệu, sửa dữ liệu hoặc ngừng sử dụng, hãy viết đến {{support}}.</li>
</ul>`,
        },
        {
          id: 'contact',
          heading: 'Liên hệ',
          html: `<p>Gửi câu hỏi về dữ liệu cá nhân đến {{support}}. Nếu chính sách này thay đổi, chúng tôi sẽ thông báo trên trang này và trong ứng dụng.</p>`,
        },
      ],
    },
    ne: {
      lead: `<p class="lead">Tenvo जापानमा काम गर्ने वा काम गर्न चाहने विदेशी चालकहरू, र उनीहरूलाई काममा राख्ने तथा तालिम दिने कम्पनी, ड्राइभिङ स्कूल र एजेन्सीहरूका लागि बनाइएको एप हो। एपले तपाईंको उपकरणमा के राख्छ, Tenvo प्लेटफर्मलाई के पठाउँछ र बाहिरी सेवाहरूलाई के पठाउँछ भन्ने कुरा यो पृष्ठमा सिधा भाषामा लेखिएको छ।</p>`,
      sections: [
        {
          id: 'device',
          heading: 'तपाईंको उपकरणमा के रहन्छ',
          html: `<p>एपले आफ्नो विन्डोको स्थानीय भण्डारमा (डेस्कटपमा तपाईंको प्रयोगकर्ता प्रोफाइल फोल्डरभित्र) यी कुरा राख्छ:</p>
<ul>
<li>साइन-इन: पहुँच टोकन, रिफ्रेस टोकन, सत्र नम्बर र प्रयोगकर्ता विवरण। Linux डेस्कटपमा उपलब्ध भएमा रिफ्रेस टोकन डेस्कटपको किरिङ (Secret Service) मा राखिन्छ, नभए स्थानीय भण्डारमा।</li>
<li>पहिलो पटक सुरु गर्दा बनाइएको अनियमित उपकरण पहिचान। यसले तपाईंलाई होइन, यो स्थापनालाई जनाउँछ।</li>
<li>छिटो बदल्नका लागि राख्न रोजेका खाताहरू (इमेल ठेगाना र नाम; तिनका टोकन किरिङमा)।</li>
<li>ड्राफ्टहरू: बायोडाटा, आवेदन, विज्ञापन र टिपोट, ताकि एप बन्द भए पनि केही नहराओस्।</li>
<li>जागिर र स्कूलका सूचीका प्रतिलिपि, ताकि सूची तुरुन्तै खुलोस् र इन्टरनेटबिना पनि हेर्न सकियोस्।</li>
<li>अध्ययनको प्रगति, नक्सामा सुरक्षित बाटो र हालैका ठाउँहरू, सूचना सेटिङ।</li>
<li>उपकरणका सेटिङ: इन्टरफेस भाषा, अँध्यारो मोड, आवाज, अद्यावधिक सेटिङ।</li>
<li>एपले भेटेका समस्याहरूको छोटो सूची (बढीमा ४०), जुन एप खुला रहँदा मात्र मेमोरीमा रहन्छ र कतै सुरक्षित गरिँदैन।</li>
</ul>
<p>तपाईं साइन-आउट गर्दा एपले त्यो खाताको सत्र, ड्राफ्ट र प्रतिलिपि उपकरणबाट हटाउँछ। उपकरणका सेटिङ र छिटो बदल्ने सूची तपाईंले नहटाएसम्म रहन्छन्।</p>`,
        },
        {
          id: 'platform',
          heading: 'एपले Tenvo प्लेटफर्मलाई के पठाउँछ',
          html: (config) => `<p>साझा विवरणहरू प्लेटफर्मको सर्भर (${api(config)}) ले राख्छ। एपले सधैँ इन्क्रिप्ट गरिएको जडानबाट यी कुरा पठाउँछ:</p>
<ul>
<li>खाताका लागि तपाईंले लेखेका कुरा: इमेल ठेगाना, पासवर्ड (सर्भरले नुन मिसाइएको ह्यास मात्र राख्छ), नाम र भूमिका; कम्पनी र एजेन्सीका लागि कम्पनीको नाम, कर्पोरेट नम्बर, ठेगाना र सम्पर्क व्यक्ति पनि।</li>
<li>तपाईंले सुरक्षित गर्दा वा आवेदन दिँदा प्रोफाइल, बायोडाटा र आवेदन। तपाईंले आवेदन दिएको कम्पनीले तपाईंको आवेदन र बायोडाटा देख्छ।</li>
<li>हरेक अनुरोधसँग: उपकरण पहिचान, प्लेटफर्म (जस्तै linux), एपको संस्करण र सत्र नम्बर, ताकि तपाईं सेटिङमा आफ्ना सत्रहरू हेर्न र अन्त्य गर्न सक्नुहोस्।</li>
<li>साइन-इन भएको बेला अध्ययनको प्रगति, ताकि अरू उपकरणमा पनि जारी राख्न सकियोस्।</li>
<li>तपाईंले सूचना खोल्नुभएमा मात्र, यो उपकरणको सूचना दर्ता।</li>
<li>सहायकलाई पठाइएका सन्देश र अन्तर्वार्ता कलको जडान विवरण। सञ्जालले दिएसम्म कलको दृश्य र आवाज दुई उपकरणबीच सिधै जान्छ।</li>
<li>तपाईंले गरेका अनुरोध: कम्पनी प्रमाणीकरण, ड्राइभिङ लाइसेन्स जाँच, खाता मेटाउने।</li>
</ul>
<p>एपले विज्ञापन पहिचान पठाउँदैन र यसमा कुनै विज्ञापन वा ट्र्याकिङ कोड छैन।</p>`,
        },
        {
          id: 'services',
          heading: 'एपले बाहिरी सेवाहरूलाई के पठाउँछ',
          html: (config) => `<p>केही सुविधाहरूले सार्वजनिक सेवाहरूलाई सिधै बोलाउँछन्। तिनले तपाईंको IP ठेगाना र त्यो सुविधालाई चाहिने कुरा मात्र पाउँछन्, तपाईंको खाताबाट केही पाउँदैनन्।</p>
${servicesTable('ne', config)}`,
        },
        {
          id: 'purposes',
          heading: 'हामी तपाईंको जानकारी किन प्रयोग गर्छौं',
          html: `<p>तपाईंको खाता चलाउन, जागिर र स्कूल देखाउन, तपाईंले रोजेका कम्पनीसम्म आवेदन पुर्‍याउन, साइन-इन सुरक्षित राख्न र समस्या सुधार्न मात्र। हामी तपाईंको जानकारी बेच्दैनौँ।</p>`,
        },
        {
          id: 'sharing',
          heading: 'कसले के देख्छ',
          html: `<ul>
<li>कम्पनी र स्कूलले तपाईंले पठाएको आवेदन र त्यससँग जोडिएको बायोडाटा देख्छन्।</li>
<li>एजेन्सीले तपाईंले सहमति दिएको कुरा मात्र देख्छ; सहमति जुनसुकै बेला फिर्ता लिन सकिन्छ।</li>
<li>प्रकाशित जागिर र स्कूलका विज्ञापन सबैले देख्छन्।</li>
<li>Tenvo का कर्मचारीले कम्पनी प्रमाणीकरण, दुरुपयोगविरुद्ध कारबाही र तपाईंका प्रश्नको जवाफका लागि चाहिने हदसम्म मात्र विवरण हेर्छन्।</li>
</ul>`,
        },
        {
          id: 'retention',
          heading: 'जानकारी कति समय राखिन्छ',
          html: `<p>तपाईंको खाता रहेसम्म प्लेटफर्मले विवरण राख्छ। खाता मेटाउँदा के मेटिन्छ र के रहन्छ भन्ने कुरा “<a href="/delete-account">खाता मेटाउने</a>” पृष्ठमा छ।</p>`,
        },
        {
          id: 'choices',
          heading: 'तपाईंका विकल्पहरू',
          html: `<ul>
<li>तपाईं जुनसुकै बेला एपमा आफ्नो प्रोफाइल हेर्न र सच्याउन सक्नुहुन्छ।</li>
<li>सेटिङमा साइन-इन भएका उपकरण हेर्न र अरू उपकरणका सत्र अन्त्य गर्न सक्नुहुन्छ।</li>
<li>सूचनाहरू जुनसुकै बेला बन्द गर्न सक्नुहुन्छ।</li>
<li>एपभित्रैबाट खाता मेटाउन सक्नुहुन्छ।</li>
<li>आफ्नो जानकारीको प्रतिलिपि, सच्याउन वा प्रयोग रोक्न {{support}} मा लेख्नुहोस्।</li>
</ul>`,
        },
        {
          id: 'contact',
          heading: 'सम्पर्क',
          html: `<p>व्यक्तिगत जानकारीसम्बन्धी प्रश्न {{support}} मा पठाउनुहोस्। यो नीति बदलिएमा हामी यही पृष्ठ र एपमा जानकारी दिनेछौँ।</p>`,
        },
      ],
    },
  },
};
