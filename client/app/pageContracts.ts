// What diagnostics expects of the frame screens, and when each is the one on show. Loaded
// after the first screen: diagnostics asks for page contracts only once the user is in.
import { contractEntry, onProfilePage, type PageContractEntry } from '../core/diagnostics/pageContracts';

const contracts: readonly PageContractEntry[] = [
  contractEntry('edit_profile', { rank: 30, matches: (context) => onProfilePage(context, ['personalInfo', 'edit_profile', 'personal_info']) }, [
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
  ]),
  contractEntry('settings', { rank: 30, matches: (context) => onProfilePage(context, ['settings']) }, [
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
  ]),
  contractEntry('profile', { rank: 35, matches: (context) => context.activeTab === 'profile' }, [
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
  ]),
];

export default contracts;
