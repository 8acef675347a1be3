// What diagnostics expects of the workspace screens, and when each is the one on show. Loaded
// after the first screen: diagnostics asks for page contracts only once the user is in.
import { contractEntry, onProfilePage, type PageContractEntry } from '../core/diagnostics/pageContracts';

const contracts: readonly PageContractEntry[] = [
  contractEntry('my_ads', { rank: 30, matches: (context) => onProfilePage(context, ['my_ads']) }, [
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
  ]),
];

export default contracts;
