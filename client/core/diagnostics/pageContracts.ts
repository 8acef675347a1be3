import type { LocalizedText } from '../i18n/languages';
import type { GuardianContext } from './guardianTypes';

export type PageId =
  | 'language_select'
  | 'role_select'
  | 'login'
  | 'register'
  | 'forgot_password'
  | 'home'
  | 'jobs'
  | 'job_detail'
  | 'academy'
  | 'tenvo_map'
  | 'profile'
  | 'edit_profile'
  | 'resume_builder'
  | 'applications'
  | 'my_ads'
  | 'settings';

export interface SupervisedButton {
  readonly id: string;
  readonly selector: string;
  readonly intent: LocalizedText;
}

export interface PageContract {
  readonly id: PageId;
  readonly title: LocalizedText;
  readonly goal: LocalizedText;
  readonly buttons: readonly SupervisedButton[];
}

type Row = readonly [title: LocalizedText, goal: LocalizedText, buttons?: readonly SupervisedButton[]];

const btn = (id: string, selector: string, intent: LocalizedText): SupervisedButton => ({ id, selector, intent });

const ROWS: Readonly<Record<PageId, Row>> = {
  language_select: [
    { ja: '言語の選択', uz: 'Tilni tanlash', en: 'Language Selection', ru: 'Выбор языка', zh: '选择语言', vi: 'Chọn ngôn ngữ', ne: 'भाषा छनोट' },
    {
      ja: '7つの言語から1つを選び、選んだ言語ですぐに次の画面へ進めるようにします。',
      uz: 'Yetti tildan birini tanlab, keyingi sahifaga darhol shu tilda o‘tish.',
      en: 'Let the user pick one of seven languages and continue in it at once.',
      ru: 'Дать выбрать один из семи языков и сразу продолжить на нём.',
      zh: '让用户从七种语言中选择一种，并立即以该语言继续。',
      vi: 'Cho người dùng chọn một trong bảy ngôn ngữ và tiếp tục ngay bằng ngôn ngữ đó.',
      ne: 'सात भाषामध्ये एउटा छानेर तुरुन्तै सोही भाषामा अगाडि बढ्न दिने।',
    },
    [
      btn('lang-card', '.lang-card, button[data-lang]', {
        ja: '言語を選んで保存する', uz: 'Tilni tanlash va saqlash', en: 'Choose and save the language', ru: 'Выбрать и сохранить язык', zh: '选择并保存语言', vi: 'Chọn và lưu ngôn ngữ', ne: 'भाषा छानेर सुरक्षित गर्ने',
      }),
    ],
  ],
  role_select: [
    { ja: '利用者の種別とログイン', uz: 'Rolni tanlash va kirish', en: 'Role Selection & Auth Gate', ru: 'Выбор роли и вход', zh: '身份选择与登录入口', vi: 'Chọn vai trò & Cổng đăng nhập', ne: 'भूमिका छनोट र लगइन द्वार' },
    {
      ja: 'ドライバー、企業、ゲストのいずれかを選び、正しいログイン画面へ案内します。',
      uz: 'Haydovchi, kompaniya yoki mehmon rolini tanlab, to‘g‘ri kirish sahifasiga yo‘naltirish.',
      en: 'Route drivers, companies and guests to the right sign-in path.',
      ru: 'Направить водителей, компании и гостей к нужному способу входа.',
      zh: '将司机、企业和访客引导至正确的登录流程。',
      vi: 'Đưa tài xế, công ty và khách đến đúng luồng đăng nhập.',
      ne: 'चालक, कम्पनी र अतिथिलाई सही लगइन मार्गमा पठाउने।',
    },
    [
      btn('role-driver', '[data-role="driver"], .role-card', { ja: 'ドライバーとして進む', uz: 'Haydovchi sifatida davom etish', en: 'Continue as a driver', ru: 'Продолжить как водитель', zh: '以司机身份继续', vi: 'Tiếp tục với vai trò tài xế', ne: 'चालकको रूपमा अगाडि बढ्ने' }),
      btn('role-company', '[data-role="company"], .role-card', { ja: '企業として進む', uz: 'Kompaniya sifatida davom etish', en: 'Continue as a company', ru: 'Продолжить как компания', zh: '以企业身份继续', vi: 'Tiếp tục với vai trò công ty', ne: 'कम्पनीको रूपमा अगाडि बढ्ने' }),
      btn('role-guest', '[data-role="guest"]', { ja: 'ゲストとして閲覧する', uz: 'Mehmon sifatida ko‘rish', en: 'Browse as a guest', ru: 'Просматривать как гость', zh: '以访客身份浏览', vi: 'Xem với tư cách khách', ne: 'अतिथिको रूपमा हेर्ने' }),
    ],
  ],
  login: [
    { ja: 'ログイン', uz: 'Kirish', en: 'Sign In', ru: 'Вход', zh: '登录', vi: 'Đăng nhập', ne: 'साइन इन' },
    {
      ja: '確実にログインし、通信・サーバーのエラーとパスワードの誤りを区別して伝えます。',
      uz: 'Ishonchli kirish va tarmoq/server xatolarini noto‘g‘ri parol xatosidan ajratish.',
      en: 'Authenticate reliably and distinguish network/server errors from wrong credentials.',
      ru: 'Надёжно входить в систему и отличать ошибки сети и сервера от неверных данных.',
      zh: '可靠地完成登录，并区分网络/服务器错误与凭据错误。',
      vi: 'Đăng nhập ổn định và phân biệt lỗi mạng/máy chủ với sai thông tin đăng nhập.',
      ne: 'भरपर्दो रूपमा लगइन गर्ने र नेटवर्क/सर्भर त्रुटिलाई गलत विवरणबाट छुट्याउने।',
    },
    [
      btn('login-submit', 'form button[type="submit"]', { ja: 'ログイン情報を送信する', uz: 'Kirish ma’lumotlarini yuborish', en: 'Submit the credentials', ru: 'Отправить данные для входа', zh: '提交登录信息', vi: 'Gửi thông tin đăng nhập', ne: 'लगइन विवरण पठाउने' }),
      btn('forgot-password-trigger', '[data-guardian-action="forgot-password"]', { ja: 'パスワード再設定を開く', uz: 'Parolni tiklashni ochish', en: 'Open password recovery', ru: 'Открыть восстановление пароля', zh: '打开找回密码', vi: 'Mở khôi phục mật khẩu', ne: 'पासवर्ड पुनर्प्राप्ति खोल्ने' }),
    ],
  ],
  register: [
    { ja: 'アカウント登録', uz: 'Ro‘yxatdan o‘tish', en: 'Account Registration', ru: 'Регистрация аккаунта', zh: '注册账户', vi: 'Đăng ký tài khoản', ne: 'खाता दर्ता' },
    {
      ja: 'OTP送信前の重複確認、8文字以上のパスワード確認、入力案内付きで登録を完了させます。',
      uz: 'OTP’dan oldin takrorlanishni tekshirish, kamida 8 belgili parol va yo‘naltiruvchi forma bilan ro‘yxatdan o‘tishni yakunlash.',
      en: 'Complete registration with pre-OTP duplicate check, 8+ char password guard, and guided form validation.',
      ru: 'Завершить регистрацию с проверкой дубликатов до OTP, паролем от 8 символов и подсказками в форме.',
      zh: '通过发送验证码前的重复检查、8位以上密码校验和表单引导完成注册。',
      vi: 'Hoàn tất đăng ký với kiểm tra trùng trước OTP, mật khẩu từ 8 ký tự và hướng dẫn điền biểu mẫu.',
      ne: 'OTP अघि दोहोरो जाँच, ८+ अक्षरको पासवर्ड र निर्देशित फारम जाँचसहित दर्ता पूरा गर्ने।',
    },
    [
      btn('send-otp-btn', '[data-guardian-action="send-otp"], .otp-send-btn', { ja: '確認コードを送信する', uz: 'Tasdiqlash kodini yuborish', en: 'Send the verification code', ru: 'Отправить код подтверждения', zh: '发送验证码', vi: 'Gửi mã xác minh', ne: 'प्रमाणीकरण कोड पठाउने' }),
      btn('change-email-btn', '[data-guardian-action="unlock-email"]', { ja: 'メールアドレスを変更する', uz: 'Email manzilini o‘zgartirish', en: 'Change the e-mail address', ru: 'Изменить адрес электронной почты', zh: '更改邮箱地址', vi: 'Đổi địa chỉ email', ne: 'इमेल ठेगाना बदल्ने' }),
      btn('register-submit', 'form button[type="submit"]', { ja: '登録を完了する', uz: 'Ro‘yxatdan o‘tishni yakunlash', en: 'Complete the registration', ru: 'Завершить регистрацию', zh: '完成注册', vi: 'Hoàn tất đăng ký', ne: 'दर्ता पूरा गर्ने' }),
    ],
  ],
  forgot_password: [
    { ja: 'パスワードの再設定とロック解除', uz: 'Parolni tiklash va qulfdan chiqarish', en: 'Password Recovery & Unlock', ru: 'Восстановление пароля и разблокировка', zh: '找回密码与解锁', vi: 'Khôi phục mật khẩu & Mở khóa', ne: 'पासवर्ड पुनर्प्राप्ति र अनलक' },
    {
      ja: 'メールの確認コードで本人確認し、新しいパスワードを安全に設定します。',
      uz: 'Email kodi orqali shaxsni tasdiqlab, yangi parolni xavfsiz o‘rnatish.',
      en: 'Verify the user by an e-mail code and set a new password safely.',
      ru: 'Подтвердить личность кодом из письма и безопасно задать новый пароль.',
      zh: '通过邮箱验证码确认身份，并安全地设置新密码。',
      vi: 'Xác minh người dùng bằng mã email và đặt mật khẩu mới an toàn.',
      ne: 'इमेल कोडबाट प्रयोगकर्ता प्रमाणित गरी नयाँ पासवर्ड सुरक्षित रूपमा राख्ने।',
    },
    [btn('reset-password-submit', 'form button[type="submit"]', { ja: '新しいパスワードを保存する', uz: 'Yangi parolni saqlash', en: 'Save the new password', ru: 'Сохранить новый пароль', zh: '保存新密码', vi: 'Lưu mật khẩu mới', ne: 'नयाँ पासवर्ड सुरक्षित गर्ने' })],
  ],
  home: [
    { ja: 'ホーム', uz: 'Bosh sahifa', en: 'Home Dashboard', ru: 'Главная панель', zh: '首页面板', vi: 'Bảng điều khiển chính', ne: 'गृह ड्यासबोर्ड' },
    {
      ja: 'お知らせ、面接、おすすめを一目で確認し、次の操作へすぐ進めるようにします。',
      uz: 'Bildirishnomalar, suhbatlar va tavsiyalarni bir qarashda ko‘rsatib, keyingi qadamga tez o‘tkazish.',
      en: 'Show notifications, interviews and suggestions at a glance and lead to the next step.',
      ru: 'Показать уведомления, собеседования и рекомендации с первого взгляда и вести к следующему шагу.',
      zh: '一目了然地展示通知、面试和推荐，并引导进入下一步。',
      vi: 'Hiển thị thông báo, phỏng vấn và gợi ý trong nháy mắt và dẫn đến bước tiếp theo.',
      ne: 'सूचना, अन्तर्वार्ता र सुझाव एकै नजरमा देखाई अर्को चरणमा लैजाने।',
    },
    [
      btn('home-notifications-btn', '#home-notifications-btn', { ja: 'お知らせを開く', uz: 'Bildirishnomalarni ochish', en: 'Open the notifications', ru: 'Открыть уведомления', zh: '打开通知', vi: 'Mở thông báo', ne: 'सूचनाहरू खोल्ने' }),
      btn('home-open-tenvo-meet-btn', '#home-open-tenvo-meet-btn, #home-open-instant-meet-btn, #home-top-join-interview-btn', { ja: 'ビデオ面接に参加する', uz: 'Video suhbatga qo‘shilish', en: 'Join the video interview', ru: 'Присоединиться к видеособеседованию', zh: '加入视频面试', vi: 'Tham gia phỏng vấn video', ne: 'भिडियो अन्तर्वार्तामा सामेल हुने' }),
    ],
  ],
  jobs: [
    { ja: 'ドライバー求人一覧', uz: 'Haydovchilar uchun vakansiyalar', en: 'Driver Job Feed', ru: 'Лента вакансий для водителей', zh: '司机职位列表', vi: 'Danh sách việc làm tài xế', ne: 'चालक रोजगारी सूची' },
    {
      ja: '地域と条件で絞り込んだ求人を、オフラインでもすぐに表示します。',
      uz: 'Hudud va shartlar bo‘yicha saralangan vakansiyalarni oflayn holatda ham darhol ko‘rsatish.',
      en: 'Show jobs filtered by region and conditions at once, even offline.',
      ru: 'Сразу показывать вакансии с фильтром по региону и условиям, даже без сети.',
      zh: '按地区和条件筛选职位并立即显示，离线时也可查看。',
      vi: 'Hiển thị ngay việc làm đã lọc theo khu vực và điều kiện, kể cả khi ngoại tuyến.',
      ne: 'क्षेत्र र सर्तअनुसार छानिएका रोजगारी अफलाइनमा पनि तुरुन्तै देखाउने।',
    },
    [btn('jobs-filter-btn', '.filter-trigger-btn, button[aria-label*="Filter"]', { ja: '絞り込みを開く', uz: 'Filtrni ochish', en: 'Open the filters', ru: 'Открыть фильтры', zh: '打开筛选', vi: 'Mở bộ lọc', ne: 'फिल्टर खोल्ने' })],
  ],
  job_detail: [
    { ja: '求人の詳細', uz: 'Vakansiya tafsilotlari', en: 'Job Listing Detail', ru: 'Подробности вакансии', zh: '职位详情', vi: 'Chi tiết tin tuyển dụng', ne: 'रोजगारी विवरण' },
    {
      ja: '求人の条件と応募の準備状況を示し、迷わず応募できるようにします。',
      uz: 'Vakansiya shartlari va arizaga tayyorlikni ko‘rsatib, ikkilanmasdan ariza berishga yordam berish.',
      en: 'Present the job’s terms and readiness checks so the driver can apply with confidence.',
      ru: 'Показать условия вакансии и готовность к отклику, чтобы водитель откликнулся уверенно.',
      zh: '展示职位条件和申请准备情况，让司机放心申请。',
      vi: 'Trình bày điều kiện công việc và mức sẵn sàng để tài xế tự tin ứng tuyển.',
      ne: 'कामका सर्त र तयारी जाँच देखाई चालकलाई ढुक्कसँग आवेदन दिन सघाउने।',
    },
  ],
  academy: [
    { ja: '自動車学校と外免切替', uz: 'Avtomaktablar va Gaimen Kirikae', en: 'Driving Schools & Gaimen Kirikae', ru: 'Автошколы и Gaimen Kirikae', zh: '驾校与外免切替', vi: 'Trường lái xe & Gaimen Kirikae', ne: 'ड्राइभिङ स्कूल र Gaimen Kirikae' },
    {
      ja: '指定自動車学校と外国免許切替の手順を探し、申し込みまで案内します。',
      uz: 'Ruxsatli avtomaktablar va xorijiy guvohnomani almashtirish tartibini topib, arizagacha yo‘naltirish.',
      en: 'Find designated driving schools and the licence conversion steps, through to enrolment.',
      ru: 'Найти аккредитованные автошколы и шаги замены иностранных прав, вплоть до записи.',
      zh: '查找指定驾校和外国驾照转换步骤，直至完成报名。',
      vi: 'Tìm trường lái xe được chỉ định và các bước đổi bằng lái, cho đến khi đăng ký.',
      ne: 'तोकिएका ड्राइभिङ स्कूल र विदेशी लाइसेन्स परिवर्तनका चरण भेट्टाई भर्नासम्म लैजाने।',
    },
  ],
  tenvo_map: [
    { ja: 'Tenvo 高精度ナビ（有料道路と一般道）', uz: 'Tenvo aniq navigatsiya (pullik va bepul yo‘llar)', en: 'Tenvo Precision Navigation (Toll vs Free Roads)', ru: 'Точная навигация Tenvo (платные и бесплатные дороги)', zh: 'Tenvo 精准导航（收费与免费道路）', vi: 'Dẫn đường chính xác Tenvo (Đường thu phí và miễn phí)', ne: 'Tenvo सटीक नेभिगेसन (टोल र निःशुल्क सडक)' },
    {
      ja: 'トラック向けの経路を有料道路と一般道で比べ、安全に案内します。',
      uz: 'Yuk mashinasi yo‘nalishlarini pullik va bepul yo‘llar bo‘yicha solishtirib, xavfsiz yo‘l ko‘rsatish.',
      en: 'Compare truck routes on toll and free roads and guide the driver safely.',
      ru: 'Сравнить маршруты для грузовиков по платным и бесплатным дорогам и безопасно вести водителя.',
      zh: '比较卡车在收费道路与免费道路上的路线，并安全导航。',
      vi: 'So sánh tuyến đường xe tải qua đường thu phí và miễn phí, dẫn đường an toàn.',
      ne: 'टोल र निःशुल्क सडकमा ट्रकका मार्ग तुलना गरी सुरक्षित रूपमा मार्गदर्शन गर्ने।',
    },
  ],
  profile: [
    { ja: 'プロフィールとワークスペース', uz: 'Profil va ish maydoni', en: 'Profile & Workspace Hub', ru: 'Профиль и рабочее пространство', zh: '个人资料与工作区', vi: 'Hồ sơ & Không gian làm việc', ne: 'प्रोफाइल र कार्यक्षेत्र' },
    {
      ja: 'アカウントに関わるすべてのページへ、役割に合わせて案内します。',
      uz: 'Akkauntga oid barcha sahifalarga rolga mos ravishda yo‘naltirish.',
      en: 'Lead to every account page that fits the user’s role.',
      ru: 'Вести ко всем страницам аккаунта, подходящим роли пользователя.',
      zh: '根据用户身份引导至所有相关的账户页面。',
      vi: 'Dẫn đến mọi trang tài khoản phù hợp với vai trò của người dùng.',
      ne: 'प्रयोगकर्ताको भूमिकाअनुसार खाताका सबै पेजमा लैजाने।',
    },
  ],
  edit_profile: [
    { ja: '個人・企業情報の編集', uz: 'Shaxsiy va kompaniya ma’lumotlarini tahrirlash', en: 'Personal & Corporate Info Editor', ru: 'Редактор личных и корпоративных данных', zh: '个人与企业信息编辑', vi: 'Chỉnh sửa thông tin cá nhân & doanh nghiệp', ne: 'व्यक्तिगत र कम्पनी विवरण सम्पादक' },
    {
      ja: '個人情報や企業情報を入力内容を失わずに保存します。',
      uz: 'Shaxsiy yoki kompaniya ma’lumotlarini kiritilganlarini yo‘qotmasdan saqlash.',
      en: 'Save personal or company details without losing anything typed.',
      ru: 'Сохранять личные или корпоративные данные, не теряя введённого.',
      zh: '保存个人或企业信息，不丢失任何已输入的内容。',
      vi: 'Lưu thông tin cá nhân hoặc công ty mà không mất nội dung đã nhập.',
      ne: 'टाइप गरिएको केही नगुमाई व्यक्तिगत वा कम्पनी विवरण सुरक्षित गर्ने।',
    },
  ],
  resume_builder: [
    { ja: 'JIS規格履歴書の作成', uz: 'JIS standartidagi rezyume (Rirekisho) tuzuvchi', en: 'JIS Standard Resume (Rirekisho) Builder', ru: 'Конструктор резюме по стандарту JIS (Rirekisho)', zh: 'JIS 标准履历书（Rirekisho）生成器', vi: 'Trình tạo sơ yếu lý lịch chuẩn JIS (Rirekisho)', ne: 'JIS मानक बायोडाटा (Rirekisho) निर्माता' },
    {
      ja: 'JIS様式の履歴書を下書き保存しながら作成し、PDFとして書き出します。',
      uz: 'JIS shaklidagi rezyumeni qoralamani saqlab borgan holda tuzish va PDF sifatida chiqarish.',
      en: 'Build a JIS-format resume with saved drafts and export it as a PDF.',
      ru: 'Составить резюме в формате JIS с сохранением черновиков и выгрузить его в PDF.',
      zh: '在保存草稿的同时制作 JIS 格式履历书，并导出为 PDF。',
      vi: 'Tạo sơ yếu lý lịch theo mẫu JIS với bản nháp được lưu và xuất ra PDF.',
      ne: 'ड्राफ्ट सुरक्षित राख्दै JIS ढाँचाको बायोडाटा बनाउने र PDF मा निकाल्ने।',
    },
  ],
  applications: [
    { ja: '応募と面接の進捗', uz: 'Arizalar va suhbatlar jarayoni', en: 'Applications & Interview Pipeline', ru: 'Заявки и этапы собеседований', zh: '申请与面试进度', vi: 'Hồ sơ ứng tuyển & Tiến trình phỏng vấn', ne: 'आवेदन र अन्तर्वार्ताको प्रगति' },
    {
      ja: 'すべての応募の状況と面接予定を正しい状態で表示します。',
      uz: 'Barcha arizalar holati va suhbat jadvalini to‘g‘ri ko‘rsatish.',
      en: 'Show every application with a valid status and its interview schedule.',
      ru: 'Показывать каждую заявку с корректным статусом и графиком собеседований.',
      zh: '以正确的状态显示每一份申请及其面试安排。',
      vi: 'Hiển thị mọi hồ sơ ứng tuyển với trạng thái hợp lệ và lịch phỏng vấn.',
      ne: 'हरेक आवेदनलाई सही स्थिति र अन्तर्वार्ता तालिकासहित देखाउने।',
    },
  ],
  my_ads: [
    { ja: '求人広告と教習コースの管理', uz: 'Kompaniya e’lonlari va maktab kurslarini boshqarish', en: 'Company Listings & School Courses Manager', ru: 'Управление вакансиями компании и курсами школ', zh: '企业职位与驾校课程管理', vi: 'Quản lý tin tuyển dụng & Khóa học của trường', ne: 'कम्पनी विज्ञापन र स्कूल कोर्स व्यवस्थापक' },
    {
      ja: '求人やコースの掲載を作成・編集し、オフラインでも失わずに送信します。',
      uz: 'Vakansiya va kurs e’lonlarini yaratish, tahrirlash va oflaynda ham yo‘qotmasdan yuborish.',
      en: 'Create and edit job and course listings and send them without loss, even offline.',
      ru: 'Создавать и править вакансии и курсы и отправлять их без потерь, даже без сети.',
      zh: '创建和编辑职位与课程信息，离线时也不会丢失并可稍后发送。',
      vi: 'Tạo, sửa tin tuyển dụng và khóa học, gửi đi không mất dữ liệu kể cả khi ngoại tuyến.',
      ne: 'रोजगारी र कोर्स विज्ञापन बनाउने, सम्पादन गर्ने र अफलाइनमा पनि नगुमाई पठाउने।',
    },
  ],
  settings: [
    { ja: '設定と Tenvo Guardian 診断', uz: 'Sozlamalar va Tenvo Guardian diagnostikasi', en: 'Settings & Tenvo Guardian Diagnostics', ru: 'Настройки и диагностика Tenvo Guardian', zh: '设置与 Tenvo Guardian 诊断', vi: 'Cài đặt & Chẩn đoán Tenvo Guardian', ne: 'सेटिङ र Tenvo Guardian निदान' },
    {
      ja: '設定を変更し、アプリの状態を確認・修復できるようにします。',
      uz: 'Sozlamalarni o‘zgartirish hamda ilova holatini tekshirish va tuzatish.',
      en: 'Change preferences and check or repair the app’s health.',
      ru: 'Менять настройки, проверять и восстанавливать состояние приложения.',
      zh: '更改偏好设置，并检查或修复应用状态。',
      vi: 'Thay đổi tùy chọn và kiểm tra hoặc sửa tình trạng của ứng dụng.',
      ne: 'सेटिङ बदल्ने र एपको अवस्था जाँच वा सुधार गर्ने।',
    },
  ],
};

export const PAGE_CONTRACTS: Readonly<Record<PageId, PageContract>> = Object.fromEntries(
  Object.entries(ROWS).map(([id, [title, goal, buttons]]) => [id, { id, title, goal, buttons: buttons ?? [] }]),
) as Record<PageId, PageContract>;

const PROFILE_PAGES: ReadonlyArray<[readonly string[], PageId]> = [
  [['personalInfo', 'edit_profile', 'personal_info'], 'edit_profile'],
  [['resume', 'resumeBuilder', 'resume_builder'], 'resume_builder'],
  [['my_apps', 'company_apps', 'applications'], 'applications'],
  [['my_ads'], 'my_ads'],
  [['settings'], 'settings'],
];

/** The screen the user is on, from the shell's context. */
export function selectPageContract(context: Partial<GuardianContext>): PageContract {
  return PAGE_CONTRACTS[selectPageId(context)];
}

export function selectPageId(context: Partial<GuardianContext>): PageId {
  if (!context.langSelected) return 'language_select';
  if (!context.userRole) {
    switch (context.authStep) {
      case 'register':
        return 'register';
      case 'forgot_password':
        return 'forgot_password';
      case 'login':
        return 'login';
      default:
        return 'role_select';
    }
  }
  if (context.showJDMNavigation) return 'tenvo_map';
  if (context.selectedJob) return 'job_detail';
  switch (context.activeTab) {
    case 'profile': {
      const sub = context.profileActivePage ?? '';
      return PROFILE_PAGES.find(([names]) => names.includes(sub))?.[1] ?? 'profile';
    }
    case 'jobs':
      return 'jobs';
    case 'academy':
      return 'academy';
    case 'service':
      return 'tenvo_map';
    default:
      return 'home';
  }
}
