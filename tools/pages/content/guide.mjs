// The user guide and FAQ for drivers and companies. The pictures are taken from the running
// client by tools/guide-shots.mjs (English interface) and live in assets/guide-assets/.
const fig = (name, caption) =>
  `<figure class="shot"><img src="/guide-assets/${name}.webp" width="960" height="640" alt="${caption}" loading="lazy"><figcaption>${caption}</figcaption></figure>`;

const faqFilter = (label, empty) =>
  `<form class="faq-filter" role="search" hidden><label>${label} <input type="search" autocomplete="off"></label></form>\n<p class="faq-empty" role="status" hidden>${empty}</p>`;

const faq = (items) => items.map(([q, a]) => `<details class="faq"><summary>${q}</summary><p>${a}</p></details>`).join('\n');

export default {
  name: 'guide',
  updated: '2026-12-13',
  scripts: ['/guide.js'],
  style: `
.shot { margin: 1rem 0 1.5rem; }
.shot img { display: block; max-width: 100%; height: auto; border: 1px solid var(--line); border-radius: 10px; }
.shot figcaption { font-size: 0.9rem; color: var(--muted); margin-top: 0.4rem; }
.faq { border: 1px solid var(--line); border-radius: 8px; padding: 0.6rem 0.9rem; margin: 0.5rem 0; }
.faq summary { cursor: pointer; font-weight: 600; }
.faq-filter input { width: min(100%, 24rem); padding: 0.45rem 0.6rem; font: inherit; border: 1px solid var(--line); border-radius: 6px; background: var(--bg); color: var(--fg); }
`,
  languages: {
    ja: {
      lead: `<p class="lead">Tenvo は、日本の運送業で働く外国人ドライバーのための求人・教習所・日本語学習のアプリです。このガイドでは、はじめての起動から求人探し、応募、困ったときの連絡までを説明します。画面の写真は英語表示のものです。</p>`,
      sections: [
        { id: 'start', heading: 'はじめての起動', html: `<p>最初に言語を選びます。日本語、英語、ロシア語、ベトナム語、中国語、ネパール語、ウズベク語から選べ、あとで設定からいつでも変えられます。</p>
${fig('language-chooser', '最初の起動で表示される言語の選択')}` },
        { id: 'account', heading: 'ゲストで見る・ログインする', html: `<p>アカウントがなくても「ゲストとして続ける」で求人と教習所を見られます。応募や履歴書の保存にはログインが必要です。ドライバー、会社、紹介機関のアカウントで、メールアドレスとパスワードを入れてログインします。</p>
<p>パスワードを忘れたときは、ログイン画面の案内から、メールに届く 6 桁のコードで新しいパスワードを設定できます。</p>
${fig('sign-in', 'ゲストとして続けるか、アカウントでログインする')}` },
        { id: 'tabs', heading: '5 つのタブ', html: `<p>画面の下に「ホーム」「求人」「サービス」「教習所」「マイページ」の 5 つのタブがあります。ホームから各機能と地図を開けます。</p>
${fig('home', 'ホーム画面と下のタブ')}` },
        { id: 'jobs', heading: '求人を探す', html: `<p>「求人」タブに全国の求人が表示されます。上の検索欄に市区町村名や会社名を入れると絞り込めます。「すべて」「特定技能」「正社員」「パート」の切り替え、「確認済みのみ」、並び順も使えます。</p>
${fig('jobs', '求人の一覧')}
${fig('job-search', '「Osaka」で絞り込んだところ')}
<p>「絞り込み」からは、都道府県と市区町村、路線と駅、現在地からの距離、職種、在留資格の区分、待遇と条件で詳しく探せます。</p>
${fig('job-filters', '詳しい絞り込み')}` },
        { id: 'apply', heading: '応募する', html: `<p>求人を開いて応募します。応募には履歴書が添えられ、応募先の会社だけがそれを見ます。応募した求人は「マイページ」の応募一覧で状況を確認できます。求職者が料金を払うことは一切ありません（0 円）。</p>` },
        { id: 'companies', heading: '会社・教習所・紹介機関の方へ', html: `<p>登録と求人・講座の掲載は無料（0 円）です。法人番号を入れると会社の確認を申請できます。紹介機関は、本人の同意を得た候補者だけを会社に紹介できます。紹介料は会社との間で精算し、求職者から料金を受け取ることは禁止です。</p>` },
        { id: 'settings', heading: '言語と設定', html: `<p>画面右上の歯車から設定を開くと、表示言語の変更とアップデートの確認ができます。ダークモードは上部の切り替えで選べます。</p>
${fig('app-settings', '言語とアップデートの設定')}` },
        { id: 'faq', heading: 'よくある質問', html: `${faqFilter('質問を検索', '一致する質問はありません。')}
${faq([
  ['料金はかかりますか？', '求職者は無料です。会社・教習所の登録と掲載も現在無料です。'],
  ['日本語ができなくても使えますか？', 'はい。画面は 7 つの言語で表示でき、求人の地名も選んだ言語で表示します。'],
  ['ネットにつながっていなくても使えますか？', '一度開いた求人の一覧と下書きは端末に残るので、オフラインでも見られます。応募などの送信はつながってから行います。'],
  ['表示言語を変えるには？', '右上の歯車から設定を開き、「言語の変更」で選びます。'],
  ['パスワードを忘れました。', 'ログイン画面の案内から、メールに届くコードで新しいパスワードを設定してください。'],
  ['アカウントを削除するには？', '<a href="/delete-account">アカウントの削除</a>のページをご覧ください。30 日以内なら取り消せます。'],
  ['アプリはどんな情報を送りますか？', '<a href="/privacy">プライバシーポリシー</a>に、端末に保存するものと送るものをすべて書いています。'],
])}` },
        { id: 'help', heading: '困ったときは', html: `<p>アプリがおかしいときは Ctrl+Shift+G で診断画面を開けます。「Copy Report」で、パスワードやメールアドレスを除いた報告をコピーし、サポートへのメールに貼り付けてください。連絡先は<a href="/support">サポート</a>のページにあります。</p>
${fig('diagnostics', 'Ctrl+Shift+G で開く診断画面')}` },
      ],
    },
    uz: {
      lead: `<p class="lead">Tenvo — Yaponiya transport sohasida ishlaydigan xorijiy haydovchilar uchun ish, haydovchilik maktablari va yapon tili ilovasi. Bu qoʻllanma birinchi ishga tushirishdan ish qidirish, ariza berish va yordam soʻrashgacha boʻlgan yoʻlni koʻrsatadi. Rasmlarda ilova ingliz tilida.</p>`,
      sections: [
        { id: 'start', heading: 'Birinchi ishga tushirish', html: `<p>Avval tilni tanlaysiz: yapon, ingliz, rus, vetnam, xitoy, nepal yoki oʻzbek. Keyinroq uni sozlamalarda istalgan vaqtda oʻzgartirish mumkin.</p>
${fig('language-chooser', 'Birinchi ishga tushirishda til tanlash')}` },
        { id: 'account', heading: 'Mehmon sifatida koʻrish yoki kirish', html: `<p>Hisobsiz ham “Mehmon sifatida davom etish” orqali ish va maktablarni koʻrish mumkin. Ariza berish va rezyumeni saqlash uchun hisobga kirish kerak. Haydovchi, kompaniya yoki agentlik hisobiga e-pochta va parol bilan kirasiz.</p>
<p>Parolni unutsangiz, kirish oynasidagi havola orqali e-pochtaga kelgan 6 xonali kod bilan yangi parol oʻrnatishingiz mumkin.</p>
${fig('sign-in', 'Mehmon sifatida davom etish yoki hisobga kirish')}` },
        { id: 'tabs', heading: 'Beshta boʻlim', html: `<p>Ekran pastida beshta boʻlim bor: Bosh sahifa, Ishlar, Xizmatlar, Maktablar va Mening sahifam. Bosh sahifadan barcha funksiyalar va xaritani ochish mumkin.</p>
${fig('home', 'Bosh sahifa va pastki boʻlimlar')}` },
        { id: 'jobs', heading: 'Ish qidirish', html: `<p>“Ishlar” boʻlimida butun Yaponiya boʻylab eʼlonlar chiqadi. Yuqoridagi qidiruv maydoniga shahar yoki kompaniya nomini yozib saralang. “Hammasi”, “Tokutei Ginou”, “Toʻliq stavka”, “Yarim stavka” tugmalari, “Faqat tasdiqlanganlar” va tartiblash ham bor.</p>
${fig('jobs', 'Ishlar roʻyxati')}
${fig('job-search', '“Osaka” boʻyicha saralangan roʻyxat')}
<p>“Filtrlar” orqali prefektura va shahar, temir yoʻl liniyasi va bekat, joriy joydan masofa, ish turi, viza yoʻnalishi hamda sharoitlar boʻyicha batafsil qidirasiz.</p>
${fig('job-filters', 'Batafsil qidiruv')}` },
        { id: 'apply', heading: 'Ariza berish', html: `<p>Eʼlonni ochib, ariza berasiz. Arizaga rezyumengiz qoʻshiladi va uni faqat shu kompaniya koʻradi. Yuborilgan arizalar holatini “Mening sahifam”dagi arizalar roʻyxatida kuzatasiz. Ish qidiruvchi hech qachon pul toʻlamaydi (¥0).</p>` },
        { id: 'companies', heading: 'Kompaniyalar, maktablar va agentliklar uchun', html: `<p>Roʻyxatdan oʻtish va ish yoki kurs eʼlonlarini joylash bepul (¥0). Korporativ raqamni kiritib, kompaniyani tasdiqlashni soʻrashingiz mumkin. Agentliklar kompaniyaga faqat roziligini bergan nomzodlarni tavsiya qila oladi. Vositachilik haqi kompaniya bilan hisob-kitob qilinadi; ish qidiruvchidan pul olish taqiqlangan.</p>` },
        { id: 'settings', heading: 'Til va sozlamalar', html: `<p>Oʻng yuqoridagi tishli gʻildirak belgisi sozlamalarni ochadi: u yerda tilni oʻzgartirish va yangilanishni tekshirish mumkin. Tungi rejim yuqoridagi almashtirgich bilan yoqiladi.</p>
${fig('app-settings', 'Til va yangilanish sozlamalari')}` },
        { id: 'faq', heading: 'Koʻp beriladigan savollar', html: `${faqFilter('Savollardan qidirish', 'Mos savol topilmadi.')}
${faq([
  ['Pul toʻlash kerakmi?', 'Ish qidiruvchilar uchun bepul. Kompaniya va maktablarni roʻyxatdan oʻtkazish va eʼlon joylash ham hozircha bepul.'],
  ['Yapon tilini bilmasam ham foydalana olamanmi?', 'Ha. Ilova yetti tilda ishlaydi, eʼlonlardagi joy nomlari ham tanlangan tilda koʻrsatiladi.'],
  ['Internetsiz ishlaydimi?', 'Bir marta ochilgan ishlar roʻyxati va qoralamalar qurilmada qoladi, ularni internetsiz koʻrish mumkin. Ariza kabi narsalar ulanish boʻlganda yuboriladi.'],
  ['Tilni qanday oʻzgartiraman?', 'Oʻng yuqoridagi tishli gʻildirakdan sozlamalarni oching va “Tilni oʻzgartirish”dan tanlang.'],
  ['Parolimni unutdim.', 'Kirish oynasidagi havola orqali e-pochtaga kelgan kod bilan yangi parol oʻrnating.'],
  ['Hisobni qanday oʻchiraman?', '<a href="/delete-account">Hisobni oʻchirish</a> sahifasini koʻring. 30 kun ichida bekor qilish mumkin.'],
  ['Ilova qanday maʼlumot yuboradi?', '<a href="/privacy">Maxfiylik siyosati</a>da qurilmada saqlanadigan va yuboriladigan hamma narsa yozilgan.'],
])}` },
        { id: 'help', heading: 'Muammo boʻlsa', html: `<p>Ilova notoʻgʻri ishlasa, Ctrl+Shift+G bilan diagnostika oynasini oching. “Copy Report” parol va e-pochta kabi maʼlumotlarsiz hisobotni nusxalaydi — uni yordam xizmatiga xatga qoʻying. Aloqa maʼlumotlari <a href="/support">Yordam</a> sahifasida.</p>
${fig('diagnostics', 'Ctrl+Shift+G bilan ochiladigan diagnostika oynasi')}` },
      ],
    },
    en: {
      lead: `<p class="lead">Tenvo is an app for foreign drivers in Japan's transport trade: jobs, driving schools and Japanese study. This guide takes you from the first start to finding a job, applying and getting help. The pictures show the English interface.</p>`,
      sections: [
        { id: 'start', heading: 'The first start', html: `<p>First you choose a language: Japanese, English, Russian, Vietnamese, Chinese, Nepali or Uzbek. You can change it at any time later in the settings.</p>
${fig('language-chooser', 'Choosing the language at the first start')}` },
        { id: 'account', heading: 'Browsing as a guest or signing in', html: `<p>Without an account, “Continue as guest” lets you browse jobs and driving schools. To apply or keep a resume you sign in with a driver, company or agency account, using your e-mail address and password.</p>
<p>If you forgot your password, the link on the sign-in screen lets you set a new one with a 6-digit code sent to your e-mail.</p>
${fig('sign-in', 'Continue as a guest or sign in with an account')}` },
        { id: 'tabs', heading: 'The five tabs', html: `<p>At the bottom are five tabs: Home, Jobs, Service, Schools and My page. From Home you reach every feature and the map.</p>
${fig('home', 'The home screen and the tabs at the bottom')}` },
        { id: 'jobs', heading: 'Finding jobs', html: `<p>The Jobs tab lists jobs all over Japan. Type a city or company name into the search field at the top to narrow the list. You can also switch between All, Tokutei Ginou, Full-Time and Part-Time, show verified jobs only, and change the order.</p>
${fig('jobs', 'The list of jobs')}
${fig('job-search', 'The list narrowed to “Osaka”')}
<p>Filters searches in detail: prefecture and city, train line and station, distance from where you are, job category, visa track, and features and conditions.</p>
${fig('job-filters', 'The detailed search')}` },
        { id: 'apply', heading: 'Applying', html: `<p>Open a job and apply. Your resume goes with the application, and only that company sees it. My page lists your applications and their state. Job seekers never pay anything (¥0).</p>` },
        { id: 'companies', heading: 'For companies, schools and agencies', html: `<p>Registering and posting jobs and courses is free (¥0). With your corporate number you can ask for your company to be verified. Agencies may introduce to a company only candidates who consented. Placement fees are settled with the company; taking money from job seekers is prohibited.</p>` },
        { id: 'settings', heading: 'Language and settings', html: `<p>The gear at the top right opens the settings, where you change the language and check for updates. Dark mode has its own switch at the top.</p>
${fig('app-settings', 'Language and update settings')}` },
        { id: 'faq', heading: 'Frequently asked questions', html: `${faqFilter('Search the questions', 'No question matches.')}
${faq([
  ['Does it cost anything?', 'It is free for job seekers. Registering companies and schools and posting advertisements is free at present too.'],
  ['Can I use it without speaking Japanese?', 'Yes. The app speaks seven languages, and place names in job advertisements are shown in the language you chose.'],
  ['Does it work offline?', 'Job lists you opened once and your drafts stay on the device, so you can read them offline. Applications and other changes are sent once you are connected.'],
  ['How do I change the language?', 'Open the settings with the gear at the top right and choose under “Change language”.'],
  ['I forgot my password.', 'Use the link on the sign-in screen to set a new password with a code sent to your e-mail.'],
  ['How do I delete my account?', 'See <a href="/delete-account">Deleting your account</a>. You can cancel within 30 days.'],
  ['What does the app send?', 'The <a href="/privacy">privacy policy</a> lists everything the app keeps on your device and sends.'],
])}` },
        { id: 'help', heading: 'When something goes wrong', html: `<p>If the app misbehaves, press Ctrl+Shift+G to open the diagnostics. “Copy Report” copies a report without passwords, e-mail addresses and the like; paste it into your e-mail to support. How to reach us is on the <a href="/support">Support</a> page.</p>
${fig('diagnostics', 'The diagnostics, opened with Ctrl+Shift+G')}` },
      ],
    },
    ru: {
      lead: `<p class="lead">Tenvo — приложение для иностранных водителей в транспортной отрасли Японии: вакансии, автошколы и японский язык. Это руководство проведёт вас от первого запуска до поиска работы, отклика и обращения за помощью. На снимках — английский интерфейс.</p>`,
      sections: [
        { id: 'start', heading: 'Первый запуск', html: `<p>Сначала выберите язык: японский, английский, русский, вьетнамский, китайский, непальский или узбекский. Позже его можно в любое время сменить в настройках.</p>
${fig('language-chooser', 'Выбор языка при первом запуске')}` },
        { id: 'account', heading: 'Гостевой просмотр и вход', html: `<p>Без аккаунта кнопка «Продолжить как гость» позволяет смотреть вакансии и автошколы. Чтобы откликаться или хранить резюме, войдите в аккаунт водителя, компании или агентства по адресу e-mail и паролю.</p>
<p>Если вы забыли пароль, ссылка на экране входа поможет задать новый по 6-значному коду, присланному на e-mail.</p>
${fig('sign-in', 'Продолжить как гость или войти в аккаунт')}` },
        { id: 'tabs', heading: 'Пять вкладок', html: `<p>Внизу экрана пять вкладок: «Главная», «Работа», «Сервис», «Автошколы» и «Моя страница». С главной открываются все функции и карта.</p>
${fig('home', 'Главный экран и вкладки внизу')}` },
        { id: 'jobs', heading: 'Поиск работы', html: `<p>На вкладке «Работа» — вакансии по всей Японии. Введите город или название компании в поле поиска вверху, чтобы сузить список. Можно переключать «Все», «Токутэй гино», «Полная занятость», «Частичная занятость», показывать только проверенные вакансии и менять порядок.</p>
${fig('jobs', 'Список вакансий')}
${fig('job-search', 'Список, суженный по запросу «Osaka»')}
<p>«Фильтры» позволяют искать подробно: префектура и город, линия и станция, расстояние от вас, категория работы, визовое направление, условия и особенности.</p>
${fig('job-filters', 'Подробный поиск')}` },
        { id: 'apply', heading: 'Отклик', html: `<p>Откройте вакансию и откликнитесь. К отклику прикладывается ваше резюме, и видит его только эта компания. На «Моей странице» — список ваших откликов и их состояние. Соискатель никогда ничего не платит (¥0).</p>` },
        { id: 'companies', heading: 'Для компаний, автошкол и агентств', html: `<p>Регистрация и публикация вакансий и курсов бесплатны (¥0). По корпоративному номеру можно запросить проверку компании. Агентства могут представлять компании только тех кандидатов, которые дали согласие. Оплата подбора — по договорённости с компанией; брать деньги с соискателей запрещено.</p>` },
        { id: 'settings', heading: 'Язык и настройки', html: `<p>Шестерёнка справа вверху открывает настройки: там меняется язык и проверяются обновления. Тёмная тема включается переключателем вверху.</p>
${fig('app-settings', 'Настройки языка и обновлений')}` },
        { id: 'faq', heading: 'Частые вопросы', html: `${faqFilter('Поиск по вопросам', 'Подходящих вопросов нет.')}
${faq([
  ['Это платно?', 'Для соискателей бесплатно. Регистрация компаний и автошкол и публикация объявлений сейчас тоже бесплатны.'],
  ['Можно пользоваться без знания японского?', 'Да. Приложение работает на семи языках, а названия мест в вакансиях показываются на выбранном языке.'],
  ['Работает ли без интернета?', 'Открытые однажды списки вакансий и черновики остаются на устройстве, их можно читать без сети. Отклики и другие изменения отправятся при подключении.'],
  ['Как сменить язык?', 'Откройте настройки шестерёнкой справа вверху и выберите язык в разделе «Сменить язык».'],
  ['Я забыл пароль.', 'По ссылке на экране входа задайте новый пароль с кодом, присланным на e-mail.'],
  ['Как удалить аккаунт?', 'См. страницу <a href="/delete-account">Удаление аккаунта</a>. Отменить можно в течение 30 дней.'],
  ['Что отправляет приложение?', 'В <a href="/privacy">политике конфиденциальности</a> перечислено всё, что приложение хранит на устройстве и отправляет.'],
])}` },
        { id: 'help', heading: 'Если что-то не так', html: `<p>Если приложение работает неправильно, нажмите Ctrl+Shift+G, чтобы открыть диагностику. «Copy Report» копирует отчёт без паролей, адресов e-mail и подобного — вставьте его в письмо в поддержку. Как с нами связаться — на странице <a href="/support">Поддержка</a>.</p>
${fig('diagnostics', 'Диагностика, открытая клавишами Ctrl+Shift+G')}` },
      ],
    },
    zh: {
      lead: `<p class="lead">Tenvo 是面向日本运输行业外国司机的应用，提供招聘、驾校和日语学习。本指南介绍从首次启动到找工作、申请以及求助的全过程。图片为英文界面。</p>`,
      sections: [
        { id: 'start', heading: '首次启动', html: `<p>首先选择语言：日语、英语、俄语、越南语、中文、尼泊尔语或乌兹别克语。之后可以随时在设置中更改。</p>
${fig('language-chooser', '首次启动时选择语言')}` },
        { id: 'account', heading: '以访客身份查看或登录', html: `<p>没有账户时，点“以访客身份继续”即可查看招聘和驾校。申请职位或保存简历需要登录：用司机、公司或中介机构账户的电子邮件地址和密码登录。</p>
<p>忘记密码时，可通过登录界面的链接，用发送到邮箱的 6 位验证码设置新密码。</p>
${fig('sign-in', '以访客身份继续或登录账户')}` },
        { id: 'tabs', heading: '五个标签页', html: `<p>屏幕底部有五个标签页：首页、招聘、服务、驾校和我的页面。从首页可以打开所有功能和地图。</p>
${fig('home', '首页和底部的标签页')}` },
        { id: 'jobs', heading: '查找工作', html: `<p>“招聘”标签页列出日本各地的职位。在顶部搜索框输入城市或公司名称即可缩小范围。还可以在“全部”“特定技能”“全职”“兼职”之间切换，只显示已认证职位，并更改排序。</p>
${fig('jobs', '职位列表')}
${fig('job-search', '按“Osaka”筛选后的列表')}
<p>“筛选”可以详细搜索：都道府县和市区町村、铁路线和车站、与当前位置的距离、职位类别、签证类别以及待遇和条件。</p>
${fig('job-filters', '详细搜索')}` },
        { id: 'apply', heading: '申请', html: `<p>打开职位并申请。申请会附上您的简历，只有该公司能看到。“我的页面”中列出您的申请及其状态。求职者无需支付任何费用（0 日元）。</p>` },
        { id: 'companies', heading: '致公司、驾校和中介机构', html: `<p>注册以及发布招聘和课程均免费（0 日元）。填写法人编号即可申请公司认证。中介机构只能向公司介绍已同意的候选人。介绍费与公司结算；禁止向求职者收取费用。</p>` },
        { id: 'settings', heading: '语言和设置', html: `<p>点击右上角的齿轮打开设置，可以更改语言和检查更新。深色模式可用顶部的开关切换。</p>
${fig('app-settings', '语言和更新设置')}` },
        { id: 'faq', heading: '常见问题', html: `${faqFilter('搜索问题', '没有匹配的问题。')}
${faq([
  ['需要付费吗？', '求职者免费使用。公司和驾校的注册及发布广告目前也免费。'],
  ['不会日语也能用吗？', '可以。应用支持七种语言，职位中的地名也会以您选择的语言显示。'],
  ['没有网络能用吗？', '打开过的职位列表和草稿会保存在设备上，可以离线查看。申请等内容会在联网后发送。'],
  ['如何更改语言？', '点击右上角的齿轮打开设置，在“更改语言”中选择。'],
  ['我忘记了密码。', '通过登录界面的链接，用发送到邮箱的验证码设置新密码。'],
  ['如何删除账户？', '请参阅<a href="/delete-account">删除账户</a>页面。30 天内可以取消。'],
  ['应用会发送哪些信息？', '<a href="/privacy">隐私政策</a>列出了应用在设备上保存和发送的全部内容。'],
])}` },
        { id: 'help', heading: '遇到问题时', html: `<p>应用运行异常时，按 Ctrl+Shift+G 打开诊断界面。“Copy Report”会复制一份不含密码、电子邮件地址等信息的报告，请粘贴到发给客服的邮件中。联系方式见<a href="/support">支持与帮助</a>页面。</p>
${fig('diagnostics', '按 Ctrl+Shift+G 打开的诊断界面')}` },
      ],
    },
    vi: {
      lead: `<p class="lead">Tenvo là ứng dụng dành cho tài xế nước ngoài trong ngành vận tải Nhật Bản: việc làm, trường lái xe và học tiếng Nhật. Hướng dẫn này đi từ lần khởi động đầu tiên đến tìm việc, ứng tuyển và nhờ hỗ trợ. Hình ảnh là giao diện tiếng Anh.</p>`,
      sections: [
        { id: 'start', heading: 'Lần khởi động đầu tiên', html: `<p>Trước hết bạn chọn ngôn ngữ: tiếng Nhật, Anh, Nga, Việt, Trung, Nepal hoặc Uzbek. Sau này có thể đổi bất cứ lúc nào trong phần cài đặt.</p>
${fig('language-chooser', 'Chọn ngôn ngữ ở lần khởi động đầu tiên')}` },
        { id: 'account', heading: 'Xem với tư cách khách hoặc đăng nhập', html: `<p>Không cần tài khoản, nút “Tiếp tục với tư cách khách” cho phép xem việc làm và trường lái. Để ứng tuyển hoặc lưu sơ yếu lý lịch, hãy đăng nhập tài khoản tài xế, công ty hoặc tổ chức giới thiệu bằng e-mail và mật khẩu.</p>
<p>Nếu quên mật khẩu, đường dẫn trên màn hình đăng nhập cho phép đặt mật khẩu mới bằng mã 6 chữ số gửi về e-mail.</p>
${fig('sign-in', 'Tiếp tục với tư cách khách hoặc đăng nhập')}` },
        { id: 'tabs', heading: 'Năm thẻ', html: `<p>Ở dưới cùng có năm thẻ: Trang chủ, Việc làm, Dịch vụ, Trường lái và Trang của tôi. Từ Trang chủ có thể mở mọi chức năng và bản đồ.</p>
${fig('home', 'Trang chủ và các thẻ ở dưới')}` },
        { id: 'jobs', heading: 'Tìm việc', html: `<p>Thẻ Việc làm liệt kê việc làm khắp Nhật Bản. Gõ tên thành phố hoặc công ty vào ô tìm kiếm ở trên để thu hẹp danh sách. Bạn cũng có thể chuyển giữa Tất cả, Tokutei Ginou, Toàn thời gian và Bán thời gian, chỉ hiện việc đã xác minh và đổi thứ tự.</p>
${fig('jobs', 'Danh sách việc làm')}
${fig('job-search', 'Danh sách thu hẹp theo “Osaka”')}
<p>Bộ lọc cho phép tìm chi tiết: tỉnh và thành phố, tuyến tàu và ga, khoảng cách từ vị trí hiện tại, loại công việc, diện visa, đãi ngộ và điều kiện.</p>
${fig('job-filters', 'Tìm kiếm chi tiết')}` },
        { id: 'apply', heading: 'Ứng tuyển', html: `<p>Mở một việc làm và ứng tuyển. Sơ yếu lý lịch được gửi kèm đơn và chỉ công ty đó thấy. Trang của tôi liệt kê các đơn đã gửi và tình trạng của chúng. Người tìm việc không bao giờ phải trả tiền (¥0).</p>` },
        { id: 'companies', heading: 'Dành cho công ty, trường lái và tổ chức giới thiệu', html: `<p>Đăng ký và đăng tin tuyển dụng, khóa học đều miễn phí (¥0). Với mã số doanh nghiệp, bạn có thể yêu cầu xác minh công ty. Tổ chức giới thiệu chỉ được giới thiệu cho công ty những ứng viên đã đồng ý. Phí giới thiệu thanh toán với công ty; nghiêm cấm thu tiền của người tìm việc.</p>` },
        { id: 'settings', heading: 'Ngôn ngữ và cài đặt', html: `<p>Biểu tượng bánh răng ở góc trên bên phải mở phần cài đặt, nơi đổi ngôn ngữ và kiểm tra bản cập nhật. Chế độ tối có công tắc riêng ở phía trên.</p>
${fig('app-settings', 'Cài đặt ngôn ngữ và cập nhật')}` },
        { id: 'faq', heading: 'Câu hỏi thường gặp', html: `${faqFilter('Tìm trong các câu hỏi', 'Không có câu hỏi phù hợp.')}
${faq([
  ['Có mất phí không?', 'Người tìm việc dùng miễn phí. Việc đăng ký công ty, trường lái và đăng tin hiện cũng miễn phí.'],
  ['Không biết tiếng Nhật có dùng được không?', 'Được. Ứng dụng có bảy ngôn ngữ, và tên địa điểm trong tin tuyển dụng cũng hiển thị bằng ngôn ngữ bạn chọn.'],
  ['Không có mạng có dùng được không?', 'Danh sách việc làm đã mở một lần và bản nháp được giữ trên thiết bị, nên có thể xem khi không có mạng. Đơn ứng tuyển và các thay đổi khác sẽ được gửi khi có kết nối.'],
  ['Làm sao để đổi ngôn ngữ?', 'Mở cài đặt bằng bánh răng ở góc trên bên phải và chọn trong mục “Đổi ngôn ngữ”.'],
  ['Tôi quên mật khẩu.', 'Dùng đường dẫn trên màn hình đăng nhập để đặt mật khẩu mới bằng mã gửi về e-mail.'],
  ['Làm sao để xóa tài khoản?', 'Xem trang <a href="/delete-account">Xóa tài khoản</a>. Có thể hủy trong vòng 30 ngày.'],
  ['Ứng dụng gửi những thông tin gì?', '<a href="/privacy">Chính sách quyền riêng tư</a> liệt kê mọi thứ ứng dụng lưu trên thiết bị và gửi đi.'],
])}` },
        { id: 'help', heading: 'Khi gặp sự cố', html: `<p>Nếu ứng dụng hoạt động bất thường, nhấn Ctrl+Shift+G để mở màn hình chẩn đoán. “Copy Report” sao chép một báo cáo không có mật khẩu, địa chỉ e-mail và các thông tin tương tự; hãy dán vào e-mail gửi bộ phận hỗ trợ. Cách liên hệ có trong trang <a href="/support">Hỗ trợ</a>.</p>
${fig('diagnostics', 'Màn hình chẩn đoán, mở bằng Ctrl+Shift+G')}` },
      ],
    },
    ne: {
      lead: `<p class="lead">Tenvo जापानको यातायात क्षेत्रमा काम गर्ने विदेशी चालकहरूका लागि जागिर, ड्राइभिङ स्कूल र जापानी भाषा सिकाइको एप हो। यो निर्देशिकाले पहिलो पटक सुरु गर्नेदेखि जागिर खोज्ने, आवेदन दिने र सहायता माग्नेसम्म देखाउँछ। तस्बिरहरूमा अङ्ग्रेजी इन्टरफेस छ।</p>`,
      sections: [
        { id: 'start', heading: 'पहिलो पटक सुरु गर्दा', html: `<p>सुरुमा भाषा रोज्नुहोस्: जापानी, अङ्ग्रेजी, रुसी, भियतनामी, चिनियाँ, नेपाली वा उज्बेक। पछि सेटिङबाट जुनसुकै बेला बदल्न सकिन्छ।</p>
${fig('language-chooser', 'पहिलो पटक सुरु गर्दा भाषा रोज्ने')}` },
        { id: 'account', heading: 'अतिथिका रूपमा हेर्ने वा साइन-इन गर्ने', html: `<p>खाताबिना “अतिथिका रूपमा जारी राख्नुहोस्” थिचेर जागिर र ड्राइभिङ स्कूल हेर्न सकिन्छ। आवेदन दिन वा बायोडाटा राख्न चालक, कम्पनी वा एजेन्सी खाताको इमेल र पासवर्डले साइन-इन गर्नुहोस्।</p>
<p>पासवर्ड बिर्सनुभयो भने साइन-इन स्क्रिनको लिङ्कबाट इमेलमा आएको ६ अङ्कको कोडले नयाँ पासवर्ड राख्न सक्नुहुन्छ।</p>
${fig('sign-in', 'अतिथिका रूपमा जारी राख्ने वा खातामा साइन-इन गर्ने')}` },
        { id: 'tabs', heading: 'पाँच ट्याब', html: `<p>तल पाँच ट्याब छन्: गृहपृष्ठ, जागिर, सेवा, स्कूल र मेरो पृष्ठ। गृहपृष्ठबाट सबै सुविधा र नक्सा खोल्न सकिन्छ।</p>
${fig('home', 'गृहपृष्ठ र तलका ट्याबहरू')}` },
        { id: 'jobs', heading: 'जागिर खोज्ने', html: `<p>जागिर ट्याबमा जापानभरिका जागिर देखिन्छन्। माथिको खोज बाकसमा सहर वा कम्पनीको नाम लेखेर सूची सानो बनाउनुहोस्। सबै, Tokutei Ginou, पूर्णकालीन र आंशिक बीच बदल्न, प्रमाणित जागिर मात्र देखाउन र क्रम बदल्न पनि सकिन्छ।</p>
${fig('jobs', 'जागिरको सूची')}
${fig('job-search', '“Osaka” ले छानिएको सूची')}
<p>फिल्टरबाट विस्तारमा खोज्न सकिन्छ: प्रिफेक्चर र सहर, रेल लाइन र स्टेसन, हालको स्थानबाट दूरी, कामको प्रकार, भिसा मार्ग, सुविधा र सर्त।</p>
${fig('job-filters', 'विस्तृत खोज')}` },
        { id: 'apply', heading: 'आवेदन दिने', html: `<p>जागिर खोलेर आवेदन दिनुहोस्। आवेदनसँग तपाईंको बायोडाटा जान्छ र त्यो कम्पनीले मात्र देख्छ। मेरो पृष्ठमा तपाईंका आवेदन र तिनको अवस्था देखिन्छ। जागिर खोज्नेले कहिल्यै केही तिर्नु पर्दैन (¥0)।</p>` },
        { id: 'companies', heading: 'कम्पनी, स्कूल र एजेन्सीका लागि', html: `<p>दर्ता र जागिर तथा कोर्सका विज्ञापन निःशुल्क (¥0) छन्। कर्पोरेट नम्बर राखेर कम्पनी प्रमाणीकरण माग्न सकिन्छ। एजेन्सीले सहमति दिएका उम्मेदवार मात्र कम्पनीसमक्ष पेस गर्न पाउँछ। नियुक्ति शुल्क कम्पनीसँग मिलाइन्छ; जागिर खोज्नेबाट पैसा लिन निषेध छ।</p>` },
        { id: 'settings', heading: 'भाषा र सेटिङ', html: `<p>माथि दायाँको गियरले सेटिङ खोल्छ, जहाँ भाषा बदल्न र अद्यावधिक जाँच्न सकिन्छ। अँध्यारो मोडको छुट्टै स्विच माथि छ।</p>
${fig('app-settings', 'भाषा र अद्यावधिक सेटिङ')}` },
        { id: 'faq', heading: 'बारम्बार सोधिने प्रश्न', html: `${faqFilter('प्रश्नहरूमा खोज्नुहोस्', 'मिल्ने प्रश्न छैन।')}
${faq([
  ['यसको शुल्क लाग्छ?', 'जागिर खोज्नेहरूका लागि निःशुल्क छ। कम्पनी र स्कूल दर्ता तथा विज्ञापन राख्न पनि हाल निःशुल्क छ।'],
  ['जापानी भाषा नजानी प्रयोग गर्न सकिन्छ?', 'सकिन्छ। एप सात भाषामा चल्छ, र जागिरका विज्ञापनमा ठाउँका नाम पनि तपाईंले रोजेको भाषामा देखिन्छन्।'],
  ['इन्टरनेटबिना चल्छ?', 'एक पटक खोलेका जागिरका सूची र ड्राफ्ट उपकरणमै रहन्छन्, त्यसैले इन्टरनेटबिना पढ्न सकिन्छ। आवेदन र अन्य परिवर्तन जडान भएपछि पठाइन्छन्।'],
  ['भाषा कसरी बदल्ने?', 'माथि दायाँको गियरबाट सेटिङ खोलेर “भाषा बदल्नुहोस्” मा रोज्नुहोस्।'],
  ['मैले पासवर्ड बिर्सें।', 'साइन-इन स्क्रिनको लिङ्कबाट इमेलमा आएको कोडले नयाँ पासवर्ड राख्नुहोस्।'],
  ['खाता कसरी मेटाउने?', '<a href="/delete-account">खाता मेटाउने</a> पृष्ठ हेर्नुहोस्। ३० दिनभित्र रद्द गर्न सकिन्छ।'],
  ['एपले के पठाउँछ?', '<a href="/privacy">गोपनीयता नीति</a> मा एपले उपकरणमा राख्ने र पठाउने सबै कुरा लेखिएको छ।'],
])}` },
        { id: 'help', heading: 'केही बिग्रिएमा', html: `<p>एप ठीकसँग नचलेमा Ctrl+Shift+G थिचेर निदान स्क्रिन खोल्नुहोस्। “Copy Report” ले पासवर्ड, इमेल ठेगाना जस्ता कुरा हटाइएको प्रतिवेदन प्रतिलिपि गर्छ; त्यसलाई सहायतामा पठाउने इमेलमा टाँस्नुहोस्। सम्पर्क गर्ने तरिका <a href="/support">सहायता</a> पृष्ठमा छ।</p>
${fig('diagnostics', 'Ctrl+Shift+G ले खुल्ने निदान स्क्रिन')}` },
      ],
    },
  },
};
