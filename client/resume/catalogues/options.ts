// The choice lists of the resume: each value's id as the profile stores it, its official
// Japanese text for documents and its label in the interface languages.
import type { LocalizedText } from '../../core/i18n/languages';

export interface ResumeOption {
  readonly id: string;
  readonly ja: string;
  readonly label: LocalizedText;
}

const option = (id: string, ja: string, label: LocalizedText): ResumeOption => ({ id, ja, label });

export const LICENCE_ORIGINS: readonly ResumeOption[] = [
  option('jp_license', '日本の運転免許証保有（即乗務可能）', { ja: '🇯🇵 日本の運転免許証を保有（すぐに乗務可能）', uz: '🇯🇵 Yaponiya haydovchilik guvohnomasi bor (darhol ishlay olaman)', en: '🇯🇵 Hold a Japanese Driver’s License (Ready to drive)', ru: '🇯🇵 Есть японские права (готов к работе сразу)', zh: '🇯🇵 持有日本驾照（可立即上岗）', vi: '🇯🇵 Có bằng lái Nhật Bản (có thể lái ngay)', ne: '🇯🇵 जापानी ड्राइभिङ लाइसेन्स छ (तुरुन्तै चलाउन तयार)' }),
  option('foreign_gaimen', '外国運転免許証保有（外免切替予定）', { ja: '🔄 母国の運転免許証を保有（外免切替予定）', uz: '🔄 O‘z mamlakatim guvohnomasi bor (Gaimen Kirikae orqali almashtiraman)', en: '🔄 Hold Home-Country License (Will convert via Gaimen Kirikae)', ru: '🔄 Есть права своей страны (обменяю через Гаймэн Кирикаэ)', zh: '🔄 持有本国驾照（计划外免切换）', vi: '🔄 Có bằng lái nước nhà (sẽ chuyển đổi Gaimen Kirikae)', ne: '🔄 आफ्नो देशको लाइसेन्स छ (गाइमेन किरिकाए मार्फत बदल्ने)' }),
  option('school_planned', '日本の自動車教習所で免許取得希望', { ja: '🎓 日本の自動車教習所で取得予定', uz: '🎓 Yaponiya avtomaktabida olishni rejalashtiryapman', en: '🎓 Plan to obtain at a Japanese Driving School', ru: '🎓 Планирую получить в японской автошколе', zh: '🎓 计划在日本驾校考取', vi: '🎓 Dự định lấy bằng tại trường lái Nhật Bản', ne: '🎓 जापानी ड्राइभिङ स्कूलमा लिने योजना' }),
];

export const TRANSMISSIONS: readonly ResumeOption[] = [
  option('MT', 'MT（マニュアル・AT両方運転可）', { ja: 'MT（マニュアル・AT両方）', uz: 'MT (mexanika va avtomat)', en: 'MT (Manual & Automatic)', ru: 'МКПП (механика и автомат)', zh: 'MT（手动挡和自动挡）', vi: 'MT (số sàn và số tự động)', ne: 'MT (म्यानुअल र अटोमेटिक)' }),
  option('AT', 'AT限定（オートマ限定）', { ja: 'AT限定', uz: 'Faqat avtomat (AT)', en: 'AT Only (Automatic)', ru: 'Только АКПП (автомат)', zh: '仅限自动挡（AT）', vi: 'Chỉ số tự động (AT)', ne: 'अटोमेटिक मात्र (AT)' }),
];

export const DRIVEN_TONNAGES: readonly ResumeOption[] = [
  option('under_3_5t', '普通車・小型バン相当（3.5t未満）', { ja: '3.5t未満（普通車・小型バン）', uz: '3,5 t gacha (avtomobil / yengil furgon)', en: 'Up to 3.5t (Car / Light Delivery Van)', ru: 'До 3,5 т (легковой / лёгкий фургон)', zh: '3.5吨以下（轿车/轻型厢式车）', vi: 'Dưới 3,5 tấn (ô tô / xe van nhẹ)', ne: '3.5 टनसम्म (कार / हल्का भ्यान)' }),
  option('3_5t_to_7_5t', '準中型トラック相当（3.5t〜7.5t・4t〜5t車）', { ja: '3.5t〜7.5t（4t〜5t車）', uz: '3,5–7,5 t (4–5 t yuk mashinasi)', en: '3.5t – 7.5t (Light-Medium 4t–5t Truck)', ru: '3,5–7,5 т (грузовик 4–5 т)', zh: '3.5–7.5吨（4–5吨货车）', vi: '3,5–7,5 tấn (xe tải 4–5 tấn)', ne: '3.5–7.5 टन (4–5 टन ट्रक)' }),
  option('7_5t_to_11t', '中型トラック相当（7.5t〜11t・8t〜10t車）', { ja: '7.5t〜11t（8t〜10t車）', uz: '7,5–11 t (8–10 t yuk mashinasi)', en: '7.5t – 11t (Medium 8t–10t Truck)', ru: '7,5–11 т (грузовик 8–10 т)', zh: '7.5–11吨（8–10吨货车）', vi: '7,5–11 tấn (xe tải 8–10 tấn)', ne: '7.5–11 टन (8–10 टन ट्रक)' }),
  option('over_11t', '大型トラック相当（11t以上・10t大型ダンプ・長距離等）', { ja: '11t以上（大型トラック）', uz: '11 t+ og‘ir yuk mashinasi (10 t+ yuk)', en: '11t+ Heavy Truck (10t+ Payload / Heavy Rigid)', ru: '11 т+ тяжёлый грузовик (груз 10 т+)', zh: '11吨以上重型货车（载重10吨+）', vi: 'Trên 11 tấn (xe tải nặng, tải 10 tấn+)', ne: '11 टन+ भारी ट्रक (10 टन+ भार)' }),
  option('trailer', 'けん引・トレーラー相当（セミトレーラー・コンテナ）', { ja: 'けん引・トレーラー', uz: 'Tirkamali tyagach / yarim tirkama', en: 'Articulated Tractor-Trailer / Semi-Truck', ru: 'Тягач с полуприцепом', zh: '牵引车/半挂车', vi: 'Đầu kéo / sơ mi rơ moóc', ne: 'ट्र्याक्टर-ट्रेलर / सेमी ट्रक' }),
  option('bus_passenger', '旅客（バス・マイクロバス・タクシー）', { ja: '旅客（バス・タクシー）', uz: 'Yo‘lovchi avtobusi / mikroavtobus / taksi', en: 'Passenger Bus / Minibus / Commercial Taxi', ru: 'Пассажирский автобус / микроавтобус / такси', zh: '客运巴士/小巴/出租车', vi: 'Xe buýt / xe khách nhỏ / taxi', ne: 'यात्रु बस / मिनीबस / ट्याक्सी' }),
];

/** Statuses of residents of Japan first; the last is the applicant abroad. */
export const VISA_STATUSES: readonly ResumeOption[] = [
  option('ssw1_driver', '特定技能1号（自動車運送業）', { ja: '特定技能1号（自動車運送業）', uz: 'Maxsus ko‘nikma 1 (avtotransport)', en: 'Specified Skilled Worker (i), Automobile Transport', ru: 'Особые навыки 1 (автоперевозки)', zh: '特定技能1号（汽车运输业）', vi: 'Kỹ năng đặc định số 1 (vận tải ô tô)', ne: 'विशिष्ट सीप १ (सवारी ढुवानी)' }),
  option('pr_teiju_spouse', '永住者・定住者・日本人の配偶者等（就労制限なし）', { ja: '永住者・定住者・日本人の配偶者等', uz: 'Doimiy yashovchi / uzoq muddatli / yapon turmush o‘rtog‘i', en: 'Permanent / Long-Term Resident / Spouse of Japanese', ru: 'ПМЖ / долгосрочный резидент / супруг(а) гражданина Японии', zh: '永住者/定住者/日本人配偶者等', vi: 'Vĩnh trú / định trú / vợ chồng người Nhật', ne: 'स्थायी / दीर्घकालीन बासिन्दा / जापानीको जीवनसाथी' }),
  option('gijinkoku', '技術・人文知識・国際業務', { ja: '技術・人文知識・国際業務', uz: 'Muhandis / gumanitar / xalqaro xizmatlar', en: 'Engineer / Specialist in Humanities / International Services', ru: 'Инженер / гуманитарий / международные услуги', zh: '技术·人文知识·国际业务', vi: 'Kỹ sư / tri thức nhân văn / nghiệp vụ quốc tế', ne: 'इन्जिनियर / मानविकी / अन्तर्राष्ट्रिय सेवा' }),
  option('student_ginou_switch', '留学・技能実習・特定活動（就労ビザへ切替希望）', { ja: '留学・技能実習・特定活動（切替希望）', uz: 'Talaba / texnik stajyor / maxsus faoliyat (ish vizasiga o‘tmoqchi)', en: 'Student / Technical Intern / Designated Activities (switching to a work visa)', ru: 'Студент / технический стажёр / особая деятельность (переход на рабочую визу)', zh: '留学/技能实习/特定活动（希望转为工作签证）', vi: 'Du học / thực tập kỹ năng / hoạt động đặc định (muốn chuyển visa lao động)', ne: 'विद्यार्थी / प्राविधिक प्रशिक्षार्थी / विशेष गतिविधि (काम भिसामा परिवर्तन)' }),
  option('jp_citizen', '日本国籍', { ja: '日本国籍', uz: 'Yaponiya fuqarosi', en: 'Japanese Citizen', ru: 'Гражданин Японии', zh: '日本国籍', vi: 'Quốc tịch Nhật Bản', ne: 'जापानी नागरिक' }),
  option('overseas_applicant', '海外在住（特定技能1号・新規就労ビザ招聘希望）', { ja: '海外在住（新規の就労ビザで招へい希望）', uz: 'Chet elda yashayman (yangi ish vizasi bilan taklif kutaman)', en: 'Living Abroad (seeking a new work visa invitation)', ru: 'Живу за рубежом (жду приглашения по новой рабочей визе)', zh: '居住海外（希望以新工作签证邀请）', vi: 'Sống ở nước ngoài (mong được mời với visa lao động mới)', ne: 'विदेशमा बस्ने (नयाँ काम भिसा निमन्त्रणा चाहने)' }),
];

/** The visa statuses a driver may choose: residents of Japan get the first five, others the last. */
export const visaStatusesFor = (residenceCountry: string): readonly ResumeOption[] =>
  residenceCountry === 'JP' ? VISA_STATUSES.slice(0, 5) : VISA_STATUSES.slice(5);

export const DEGREE_LEVELS: readonly ResumeOption[] = [
  option('high_school', '高等学校・リツェイ卒業', { ja: '高等学校・リツェイ卒業', uz: 'O‘rta maktab / litsey diplomi', en: 'High School / Lyceum Diploma', ru: 'Школа / лицей (аттестат)', zh: '高中/中专毕业', vi: 'Tốt nghiệp trung học phổ thông', ne: 'माध्यमिक विद्यालय / लाइसियम' }),
  option('vocational_college', '専門学校・短期大学・カレッジ卒業', { ja: '専門学校・短大・カレッジ卒業', uz: 'Kasb-hunar / texnik kolleji', en: 'Vocational / Technical College', ru: 'Колледж / техникум', zh: '专科/职业技术学院', vi: 'Cao đẳng / trung cấp nghề', ne: 'व्यावसायिक / प्राविधिक कलेज' }),
  option('bachelor', '4年制大学卒業（学士）', { ja: '4年制大学卒業（学士）', uz: 'Universitet — bakalavr', en: 'University — Bachelor’s Degree', ru: 'Университет — бакалавр', zh: '大学本科（学士）', vi: 'Đại học — cử nhân', ne: 'विश्वविद्यालय — स्नातक' }),
  option('master', '大学院修了（修士・博士）', { ja: '大学院修了（修士・博士）', uz: 'Magistratura / aspirantura', en: 'Master’s / Postgraduate Degree', ru: 'Магистратура / аспирантура', zh: '研究生（硕士/博士）', vi: 'Thạc sĩ / sau đại học', ne: 'स्नातकोत्तर / विद्यावारिधि' }),
];

export const WORK_ROLES: readonly ResumeOption[] = [
  option('heavy_truck_10t', '大型トラック運転手（10t車以上・長距離/幹線輸送）', { ja: '大型トラック運転手（10t以上）', uz: 'Og‘ir yuk mashinasi haydovchisi (10 t+)', en: 'Heavy Truck Driver (10t+, long haul)', ru: 'Водитель тяжёлого грузовика (10 т+)', zh: '重型货车司机（10吨以上）', vi: 'Tài xế xe tải nặng (10 tấn+)', ne: 'भारी ट्रक चालक (10 टन+)' }),
  option('medium_truck_4t_8t', '中型・準中型トラック運転手（4t〜8t車・ルート配送）', { ja: '中型トラック運転手（4t〜8t）', uz: 'O‘rta yuk mashinasi haydovchisi (4–8 t)', en: 'Medium Truck Driver (4t–8t, route delivery)', ru: 'Водитель среднего грузовика (4–8 т)', zh: '中型货车司机（4–8吨）', vi: 'Tài xế xe tải trung (4–8 tấn)', ne: 'मध्यम ट्रक चालक (4–8 टन)' }),
  option('light_delivery_2t', '小型トラック・配送ドライバー（2t〜3.5t・宅配/集配）', { ja: '小型トラック・配送（2t〜3.5t）', uz: 'Yengil yuk / yetkazib berish haydovchisi (2–3,5 t)', en: 'Light Truck / Delivery Driver (2t–3.5t)', ru: 'Водитель лёгкого грузовика / доставки (2–3,5 т)', zh: '小型货车/配送司机（2–3.5吨）', vi: 'Tài xế xe tải nhỏ / giao hàng (2–3,5 tấn)', ne: 'हल्का ट्रक / डेलिभरी चालक (2–3.5 टन)' }),
  option('trailer_driver', 'けん引・トレーラー運転手（コンテナ・セミトレーラー）', { ja: 'トレーラー運転手', uz: 'Tirkamali tyagach haydovchisi', en: 'Trailer Driver (container / semi-trailer)', ru: 'Водитель тягача (контейнер / полуприцеп)', zh: '牵引车/挂车司机', vi: 'Tài xế đầu kéo / rơ moóc', ne: 'ट्रेलर चालक (कन्टेनर / सेमी-ट्रेलर)' }),
  option('bus_driver', 'バス運転手（路線バス・観光バス・送迎バス）', { ja: 'バス運転手', uz: 'Avtobus haydovchisi', en: 'Bus Driver (route / tour / shuttle)', ru: 'Водитель автобуса', zh: '巴士司机', vi: 'Tài xế xe buýt', ne: 'बस चालक' }),
  option('taxi_driver', 'タクシードライバー・ハイヤー運転手', { ja: 'タクシー・ハイヤー運転手', uz: 'Taksi haydovchisi', en: 'Taxi / Hire Car Driver', ru: 'Водитель такси', zh: '出租车司机', vi: 'Tài xế taxi', ne: 'ट्याक्सी चालक' }),
  option('forklift_warehouse', 'フォークリフトオペレーター・倉庫内荷役作業', { ja: 'フォークリフト・倉庫作業', uz: 'Forklift operatori / ombor ishchisi', en: 'Forklift Operator / Warehouse Work', ru: 'Оператор погрузчика / склад', zh: '叉车操作员/仓库作业', vi: 'Vận hành xe nâng / kho bãi', ne: 'फोर्कलिफ्ट अपरेटर / गोदाम काम' }),
  option('mechanic_dispatch', '自動車整備士・運行管理・配車スタッフ', { ja: '整備士・運行管理・配車', uz: 'Avtomexanik / dispetcher', en: 'Mechanic / Operations / Dispatch', ru: 'Автомеханик / диспетчер', zh: '汽车维修/运营管理/调度', vi: 'Thợ sửa xe / điều phối', ne: 'मेकानिक / सञ्चालन / डिस्प्याच' }),
];

/** The option with this id, if the list has one. */
export const optionById = (list: readonly ResumeOption[], id: unknown): ResumeOption | undefined => list.find((entry) => entry.id === id);
