// What diagnostics expects of the jobs screens, and when each is the one on show. Loaded
// after the first screen: diagnostics asks for page contracts only once the user is in.
import { btn, contractEntry, isOpen, onProfilePage, type PageContractEntry } from '../core/diagnostics/pageContracts';

const contracts: readonly PageContractEntry[] = [
  contractEntry('job_detail', { rank: 20, matches: (context) => Boolean(context.selectedJob) || isOpen(context, 'jobDetail') }, [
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
  ]),
  contractEntry('applications', { rank: 30, matches: (context) => onProfilePage(context, ['my_apps', 'company_apps', 'applications']) }, [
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
  ]),
  contractEntry('jobs', { rank: 40, matches: (context) => context.activeTab === 'jobs' }, [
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
  ]),
  contractEntry('academy', { rank: 40, matches: (context) => context.activeTab === 'academy' }, [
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
  ]),
];

export default contracts;
