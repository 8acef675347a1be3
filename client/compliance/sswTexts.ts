// The texts of the lane badges, track badges and legal notices. They are one data table carrying
// all seven languages at once, because the classification answers its texts synchronously for
// any language a caller names (a candidate list may be printed in another language than the UI).
import type { InterfaceLanguage, LocalizedText } from '../core/i18n/languages';
import { INTERFACE_LANGUAGES } from '../core/i18n/languages';

export type NoticeCode =
  | 'NATIONALITY_MOC_EXCLUSION_NOTICE'
  | 'SHORT_STAY_NO_JUMINHYO_GAIMEN_WARNING'
  | 'TECHNICAL_INTERN_MID_PLAN_RESTRICTION'
  | 'SSW1_EMPLOYER_CHANGE_REQUIRES_PERMISSION_BEFORE_WORK'
  | 'COUNCIL_NO_POACHING_COMPLIANCE_NOTE';

export const NOTICE_TEXTS: Readonly<Record<NoticeCode, LocalizedText>> = {
  NATIONALITY_MOC_EXCLUSION_NOTICE: {
    en: 'Verify nationality eligibility under bilateral MOC rules',
    ja: '二国間協力覚書（MOC）に基づく国籍要件を確認してください',
    uz: 'Ikki tomonlama MOC qoidalari bo‘yicha fuqarolik muvofiqligini tekshiring',
    ru: 'Проверьте допустимость гражданства по двусторонним меморандумам (MOC)',
    zh: '请根据双边合作备忘录（MOC）规则核实国籍资格',
    vi: 'Xác minh điều kiện quốc tịch theo quy định của Bản ghi nhớ hợp tác song phương (MOC)',
    ne: 'द्विपक्षीय MOC नियमअनुसार राष्ट्रियता योग्यता जाँच गर्नुहोस्',
  },
  SHORT_STAY_NO_JUMINHYO_GAIMEN_WARNING: {
    en: 'Short-stay visitors without Juminhyo cannot convert licenses via Gaimen Kirikae (Oct 2025 NPA rule)',
    ja: '住民票のない短期滞在者は外免切替で免許を切り替えられません（2025年10月 警察庁の運用）',
    uz: 'Juminhyo’siz qisqa muddatli tashrif buyuruvchilar Gaimen Kirikae orqali guvohnomani almashtira olmaydi (2025-yil oktabr, NPA qoidasi)',
    ru: 'Краткосрочные посетители без Juminhyo не могут обменять права через Gaimen Kirikae (правило NPA с октября 2025 г.)',
    zh: '没有住民票的短期滞在者无法通过外免切替换领驾照（2025年10月警察厅规定）',
    vi: 'Người lưu trú ngắn hạn không có Juminhyo không thể chuyển đổi bằng lái qua Gaimen Kirikae (quy định NPA tháng 10/2025)',
    ne: 'जुमिन्ह्यो नभएका छोटो अवधिका आगन्तुकले गाइमेन किरिकाए मार्फत लाइसेन्स परिवर्तन गर्न सक्दैनन् (अक्टोबर 2025 NPA नियम)',
  },
  TECHNICAL_INTERN_MID_PLAN_RESTRICTION: {
    en: 'Mid-plan Technical Interns cannot switch to SSW1 before completing their training plan',
    ja: '技能実習計画の途中にある実習生は、計画を修了するまで特定技能1号へ移行できません',
    uz: 'O‘quv rejasi o‘rtasidagi texnik stajyorlar rejani tugatmasdan SSW1 ga o‘ta olmaydi',
    ru: 'Технические стажёры, не завершившие план обучения, не могут перейти на SSW1',
    zh: '技能实习计划尚未完成的实习生，在完成计划前不能转为特定技能1号',
    vi: 'Thực tập sinh kỹ năng đang giữa kế hoạch không thể chuyển sang SSW1 trước khi hoàn thành kế hoạch đào tạo',
    ne: 'तालिम योजना बीचमा रहेका प्राविधिक प्रशिक्षार्थीहरू योजना पूरा नगरी SSW1 मा सर्न सक्दैनन्',
  },
  SSW1_EMPLOYER_CHANGE_REQUIRES_PERMISSION_BEFORE_WORK: {
    en: 'SSW1 job changers cannot work even 1 day until the new Change of Status permission & Shiteisho are issued',
    ja: '特定技能1号の転職者は、新しい在留資格変更許可と指定書が交付されるまで1日も就労できません',
    uz: 'SSW1 ish joyini o‘zgartiruvchilar yangi maqom o‘zgarishi ruxsati va Shiteisho berilmaguncha bir kun ham ishlay olmaydi',
    ru: 'Сменяющие работодателя по SSW1 не могут работать ни дня до выдачи нового разрешения на смену статуса и Shiteisho',
    zh: '特定技能1号的转职者在新的在留资格变更许可及指定书签发之前，一天也不能工作',
    vi: 'Người SSW1 chuyển việc không được làm việc dù chỉ 1 ngày cho đến khi có giấy phép thay đổi tư cách lưu trú mới và Shiteisho',
    ne: 'नयाँ स्थिति परिवर्तन अनुमति र शितेइशो जारी नभएसम्म SSW1 जागिर परिवर्तन गर्नेले एक दिन पनि काम गर्न सक्दैनन्',
  },
  COUNCIL_NO_POACHING_COMPLIANCE_NOTE: {
    en: 'Must comply with MLIT Council anti-poaching and fair recruitment rules',
    ja: '国土交通省の協議会が定める引き抜き防止・適正な採用のルールを遵守してください',
    uz: 'MLIT kengashining xodimlarni og‘dirib olishga qarshi va adolatli yollash qoidalariga rioya qilish shart',
    ru: 'Необходимо соблюдать правила Совета MLIT против переманивания и о честном найме',
    zh: '必须遵守国土交通省协议会的禁止挖角及公平招聘规则',
    vi: 'Phải tuân thủ quy định chống lôi kéo lao động và tuyển dụng công bằng của Hội đồng MLIT',
    ne: 'MLIT परिषद्‌का कर्मचारी तान्ने विरोधी र निष्पक्ष भर्ती नियमहरू पालना गर्नुपर्छ',
  },
};

export interface TrackTexts {
  readonly shortLabel: LocalizedText;
  readonly timeline: LocalizedText;
  readonly headline: LocalizedText;
}

export const TRACK_C_TEXTS: TrackTexts = {
  shortLabel: {
    en: 'Track C • JP License Ready',
    ja: 'コースC • 日本の免許保有',
    uz: 'C yo‘nalish • Yaponiya guvohnomasi bor',
    ru: 'Трек C • Есть японские права',
    zh: 'C 轨道 • 已持日本驾照',
    vi: 'Lộ trình C • Đã có bằng lái Nhật',
    ne: 'ट्र्याक C • जापानी लाइसेन्स तयार',
  },
  timeline: { en: '2–4 weeks', ja: '2〜4週間', uz: '2–4 hafta', ru: '2–4 недели', zh: '2–4周', vi: '2–4 tuần', ne: '2–4 हप्ता' },
  headline: {
    en: '🟢 Holds Japanese license • Ready to drive in as fast as 2 weeks',
    ja: '🟢 日本の運転免許保有 • 最短2週間で乗務可能',
    uz: '🟢 Yaponiya haydovchilik guvohnomasi bor • eng tezi 2 haftada haydashga tayyor',
    ru: '🟢 Есть японские права • Может выйти на линию уже через 2 недели',
    zh: '🟢 持有日本驾照 • 最快2周即可上岗',
    vi: '🟢 Có bằng lái Nhật • Có thể lái xe nhanh nhất sau 2 tuần',
    ne: '🟢 जापानी लाइसेन्स छ • छिटोमा 2 हप्तामै चलाउन तयार',
  },
};

/** Track C for a licence below large or class 2: the start takes longer. */
export const TRACK_C_ORDINARY_HEADLINE: LocalizedText = {
  en: '🟢 Holds Japanese driver license • Ready to start in 2–4 weeks',
  ja: '🟢 日本の運転免許保有 • 2〜4週間で勤務開始可能',
  uz: '🟢 Yaponiya haydovchilik guvohnomasi bor • 2–4 haftada ishni boshlashga tayyor',
  ru: '🟢 Есть японские водительские права • Может начать через 2–4 недели',
  zh: '🟢 持有日本驾照 • 2–4周内可开始工作',
  vi: '🟢 Có bằng lái xe Nhật • Có thể bắt đầu trong 2–4 tuần',
  ne: '🟢 जापानी ड्राइभिङ लाइसेन्स छ • 2–4 हप्तामा काम सुरु गर्न तयार',
};

export const TRACK_B_TEXTS: TrackTexts = {
  shortLabel: {
    en: 'Track B • In Japan (License/Visa Switch)',
    ja: 'コースB • 国内在住（免許切替・在留資格変更）',
    uz: 'B yo‘nalish • Yaponiyada (guvohnoma/viza almashtirish)',
    ru: 'Трек B • В Японии (обмен прав / смена визы)',
    zh: 'B 轨道 • 在日（驾照/签证转换）',
    vi: 'Lộ trình B • Ở Nhật (chuyển đổi bằng lái/visa)',
    ne: 'ट्र्याक B • जापानमा (लाइसेन्स/भिसा परिवर्तन)',
  },
  timeline: { en: '1–3 months', ja: '1〜3か月', uz: '1–3 oy', ru: '1–3 месяца', zh: '1–3个月', vi: '1–3 tháng', ne: '1–3 महिना' },
  headline: {
    en: '🔵 Residing in Japan • Ready in 1–3 months via license conversion / SSW switch',
    ja: '🔵 日本在住 • 外免切替・特定技能への変更で1〜3か月で就労可能',
    uz: '🔵 Yaponiyada yashaydi • guvohnoma almashtirish / SSW ga o‘tish orqali 1–3 oyda tayyor',
    ru: '🔵 Проживает в Японии • Готов через 1–3 месяца после обмена прав / перехода на SSW',
    zh: '🔵 居住在日本 • 通过驾照转换/转为特定技能，1–3个月内可就绪',
    vi: '🔵 Đang sống tại Nhật • Sẵn sàng trong 1–3 tháng qua chuyển đổi bằng lái / chuyển sang SSW',
    ne: '🔵 जापानमा बसोबास • लाइसेन्स रूपान्तरण / SSW परिवर्तनबाट 1–3 महिनामा तयार',
  },
};

export const TRACK_A_TEXTS: TrackTexts = {
  shortLabel: {
    en: 'Track A • Overseas SSW Exam & Stay Ready',
    ja: 'コースA • 海外在住（特定技能試験・滞在要件クリア）',
    uz: 'A yo‘nalish • Chet elda (SSW imtihoni va yashash sharti bajarilgan)',
    ru: 'Трек A • За рубежом (экзамен SSW и срок пребывания выполнены)',
    zh: 'A 轨道 • 海外（特定技能考试及居留要件已具备）',
    vi: 'Lộ trình A • Ở nước ngoài (đã đạt kỳ thi SSW và điều kiện lưu trú)',
    ne: 'ट्र्याक A • विदेशमा (SSW परीक्षा र बसाइ सर्त पूरा)',
  },
  timeline: { en: '4–6 months', ja: '4〜6か月', uz: '4–6 oy', ru: '4–6 месяцев', zh: '4–6个月', vi: '4–6 tháng', ne: '4–6 महिना' },
  headline: {
    en: '🟡 SSW Sector Exam + Japanese N4/JFT passed • 90-day stay verified',
    ja: '🟡 特定技能分野別試験＋日本語N4/JFT合格 • 90日滞在確認済',
    uz: '🟡 SSW soha imtihoni + yapon tili N4/JFT topshirilgan • 90 kunlik yashash tasdiqlangan',
    ru: '🟡 Отраслевой экзамен SSW + японский N4/JFT сданы • Пребывание 90 дней подтверждено',
    zh: '🟡 特定技能分野考试＋日语N4/JFT已通过 • 90天居留已确认',
    vi: '🟡 Đã đỗ kỳ thi ngành SSW + tiếng Nhật N4/JFT • Đã xác nhận lưu trú 90 ngày',
    ne: '🟡 SSW क्षेत्र परीक्षा + जापानी N4/JFT उत्तीर्ण • 90 दिन बसाइ प्रमाणित',
  },
};

/** Track A for passenger sectors, or for a candidate with N3 or higher. */
export const TRACK_A_N3_HEADLINE: LocalizedText = {
  en: '🟡 SSW Sector Exam + Japanese N3+ passed • 90-day stay verified',
  ja: '🟡 特定技能分野別試験＋日本語N3以上合格 • 90日滞在確認済',
  uz: '🟡 SSW soha imtihoni + yapon tili N3+ topshirilgan • 90 kunlik yashash tasdiqlangan',
  ru: '🟡 Отраслевой экзамен SSW + японский N3+ сданы • Пребывание 90 дней подтверждено',
  zh: '🟡 特定技能分野考试＋日语N3以上已通过 • 90天居留已确认',
  vi: '🟡 Đã đỗ kỳ thi ngành SSW + tiếng Nhật N3 trở lên • Đã xác nhận lưu trú 90 ngày',
  ne: '🟡 SSW क्षेत्र परीक्षा + जापानी N3+ उत्तीर्ण • 90 दिन बसाइ प्रमाणित',
};

export const TRACK_PREP_TEXTS: TrackTexts = {
  shortLabel: {
    en: 'Track Prep • SSW Preparation Stage',
    ja: '準備コース • 特定技能の準備段階',
    uz: 'Tayyorgarlik yo‘nalishi • SSW tayyorgarlik bosqichi',
    ru: 'Подготовка • Этап подготовки к SSW',
    zh: '准备轨道 • 特定技能准备阶段',
    vi: 'Lộ trình chuẩn bị • Giai đoạn chuẩn bị SSW',
    ne: 'तयारी ट्र्याक • SSW तयारी चरण',
  },
  timeline: { en: 'In Prep', ja: '準備中', uz: 'Tayyorgarlikda', ru: 'Идёт подготовка', zh: '准备中', vi: 'Đang chuẩn bị', ne: 'तयारीमा' },
  headline: {
    en: '⚪ Preparing SSW exam, Japanese certificate, and Document Passport',
    ja: '⚪ 特定技能試験・日本語証明・書類パスポートを準備中',
    uz: '⚪ SSW imtihoni, yapon tili sertifikati va hujjatlar pasportiga tayyorlanmoqda',
    ru: '⚪ Готовится к экзамену SSW, сертификату японского языка и паспорту документов',
    zh: '⚪ 正在准备特定技能考试、日语证书和材料护照',
    vi: '⚪ Đang chuẩn bị kỳ thi SSW, chứng chỉ tiếng Nhật và Hộ chiếu hồ sơ',
    ne: '⚪ SSW परीक्षा, जापानी प्रमाणपत्र र कागजात पासपोर्ट तयारी गर्दै',
  },
};

export interface LaneTexts {
  readonly badge: LocalizedText;
  readonly title: LocalizedText;
  readonly summary: LocalizedText;
}

export const LANE_TEXTS: Readonly<Record<'C' | 'B' | 'A', LaneTexts>> = {
  C: {
    badge: {
      en: '🟢 Lane C: No Visa Restriction (Hire in 1–2 Weeks)',
      ja: '🟢 レーンC：就労制限のない在留資格（1〜2週間で採用可）',
      uz: '🟢 C yo‘lak: viza cheklovi yo‘q (1–2 haftada yollash)',
      ru: '🟢 Путь C: без визовых ограничений (найм за 1–2 недели)',
      zh: '🟢 C 通道：无签证限制（1–2周内可录用）',
      vi: '🟢 Làn C: Không hạn chế visa (Tuyển trong 1–2 tuần)',
      ne: '🟢 लेन C: भिसा प्रतिबन्ध छैन (1–2 हप्तामा भर्ती)',
    },
    title: {
      en: 'Permanent / Family Resident Status — No Visa Change or SSW Council Needed',
      ja: '永住者・定住者・配偶者等 — 在留資格変更・特定技能協議会への加入は不要',
      uz: 'Doimiy / oilaviy rezident maqomi — viza o‘zgartirish yoki SSW kengashi kerak emas',
      ru: 'Постоянный / семейный статус — смена визы и Совет SSW не нужны',
      zh: '永住/家属类在留资格 — 无需变更签证或加入特定技能协议会',
      vi: 'Tư cách thường trú / gia đình — Không cần đổi visa hay tham gia Hội đồng SSW',
      ne: 'स्थायी / पारिवारिक बसोबास स्थिति — भिसा परिवर्तन वा SSW परिषद् आवश्यक छैन',
    },
    summary: {
      en: 'Permanent Resident, Long-Term Resident, Spouse of Japanese/PR. Can be hired directly like a local driver. Mandatory: Verify original Residence Card (Immigration Act Art. 73-2) and file Hello Work Foreign Employment Notice (Labor Policy Act Art. 28).',
      ja: '永住者、定住者、日本人・永住者の配偶者等。国内のドライバーと同様に直接雇用できます。必須：在留カード原本の確認（入管法第73条の2）とハローワークへの外国人雇用状況届出（労働施策総合推進法第28条）。',
      uz: 'Doimiy rezident, uzoq muddatli rezident, Yaponiya fuqarosi yoki doimiy rezidentning turmush o‘rtog‘i. Mahalliy haydovchi kabi to‘g‘ridan-to‘g‘ri yollanadi. Majburiy: asl yashash kartasini tekshirish (Immigratsiya qonuni, 73-2-modda) va Hello Work’ga chet ellik xodimni yollash haqida xabarnoma topshirish (Mehnat siyosati qonuni, 28-modda).',
      ru: 'Постоянный житель, долгосрочный житель, супруг(а) гражданина Японии или постоянного жителя. Можно нанять напрямую, как местного водителя. Обязательно: проверить оригинал карты резидента (Закон об иммиграции, ст. 73-2) и подать в Hello Work уведомление о найме иностранца (Закон о политике в сфере труда, ст. 28).',
      zh: '永住者、定住者、日本人或永住者的配偶者。可像本地司机一样直接雇用。必须：核实在留卡原件（入管法第73条之2），并向Hello Work提交外国人雇用状况申报（劳动施策综合推进法第28条）。',
      vi: 'Thường trú nhân, người định cư dài hạn, vợ/chồng của người Nhật hoặc thường trú nhân. Có thể tuyển trực tiếp như tài xế trong nước. Bắt buộc: Kiểm tra bản gốc Thẻ cư trú (Luật Xuất nhập cảnh, Điều 73-2) và nộp Thông báo tuyển dụng người nước ngoài cho Hello Work (Luật Chính sách lao động, Điều 28).',
      ne: 'स्थायी बासिन्दा, दीर्घकालीन बासिन्दा, जापानी वा स्थायी बासिन्दाको जीवनसाथी। स्थानीय चालकजस्तै सिधै भर्ना गर्न सकिन्छ। अनिवार्य: मूल निवास कार्ड जाँच (अध्यागमन ऐन, धारा 73-2) र Hello Work मा विदेशी रोजगार सूचना दर्ता (श्रम नीति ऐन, धारा 28)।',
    },
  },
  B: {
    badge: {
      en: '🔵 Lane B: In-Japan SSW Type 1 Transition (1.5–3 Months)',
      ja: '🔵 レーンB：国内での特定技能1号への移行（1.5〜3か月）',
      uz: '🔵 B yo‘lak: Yaponiya ichida SSW 1-turga o‘tish (1,5–3 oy)',
      ru: '🔵 Путь B: переход на SSW тип 1 внутри Японии (1,5–3 месяца)',
      zh: '🔵 B 通道：在日转为特定技能1号（1.5–3个月）',
      vi: '🔵 Làn B: Chuyển sang SSW loại 1 trong Nhật (1,5–3 tháng)',
      ne: '🔵 लेन B: जापानभित्र SSW प्रकार 1 मा परिवर्तन (1.5–3 महिना)',
    },
    title: {
      en: 'Candidate Residing in Japan — Change of Status of Residence Route',
      ja: '日本在住の候補者 — 在留資格変更許可申請ルート',
      uz: 'Yaponiyada yashovchi nomzod — yashash maqomini o‘zgartirish yo‘li',
      ru: 'Кандидат проживает в Японии — путь смены статуса проживания',
      zh: '居住在日本的候选人 — 变更在留资格路线',
      vi: 'Ứng viên đang sống tại Nhật — Lộ trình thay đổi tư cách lưu trú',
      ne: 'जापानमा बस्ने उम्मेदवार — बसोबास स्थिति परिवर्तन मार्ग',
    },
    summary: {
      en: 'Important: If the candidate currently holds SSW Type 1 at another employer, they MUST NOT work even a single day at your company until the new Change of Status permission and new Designation Sheet (指定書) are issued.',
      ja: '重要：候補者が現在ほかの雇用主のもとで特定技能1号を持っている場合、新しい在留資格変更許可と新しい指定書が交付されるまで、貴社で1日たりとも就労させてはいけません。',
      uz: 'Muhim: agar nomzod hozir boshqa ish beruvchida SSW 1-tur maqomiga ega bo‘lsa, yangi maqom o‘zgarishi ruxsati va yangi tayinlash varaqasi (指定書) berilmaguncha u kompaniyangizda bir kun ham ishlamasligi SHART.',
      ru: 'Важно: если кандидат сейчас имеет SSW тип 1 у другого работодателя, он НЕ ДОЛЖЕН работать в вашей компании ни одного дня до выдачи нового разрешения на смену статуса и нового листа назначения (指定書).',
      zh: '重要：如候选人目前在其他雇主处持有特定技能1号，在新的在留资格变更许可和新的指定书（指定書）签发之前，绝不能在贵公司工作哪怕一天。',
      vi: 'Quan trọng: Nếu ứng viên hiện đang có SSW loại 1 tại chủ lao động khác, họ KHÔNG ĐƯỢC làm việc dù chỉ một ngày tại công ty bạn cho đến khi có giấy phép thay đổi tư cách mới và Giấy chỉ định (指定書) mới.',
      ne: 'महत्त्वपूर्ण: उम्मेदवारसँग हाल अर्को रोजगारदाताकहाँ SSW प्रकार 1 छ भने, नयाँ स्थिति परिवर्तन अनुमति र नयाँ पदनाम पत्र (指定書) जारी नभएसम्म उनले तपाईंको कम्पनीमा एक दिन पनि काम गर्नु हुँदैन।',
    },
  },
  A: {
    badge: {
      en: '🟡 Lane A: Overseas Specified Activities → SSW Type 1 (3–6 Months)',
      ja: '🟡 レーンA：海外から特定活動 → 特定技能1号（3〜6か月）',
      uz: '🟡 A yo‘lak: chet eldan maxsus faoliyat → SSW 1-tur (3–6 oy)',
      ru: '🟡 Путь A: из-за рубежа, особая деятельность → SSW тип 1 (3–6 месяцев)',
      zh: '🟡 A 通道：海外 特定活动 → 特定技能1号（3–6个月）',
      vi: '🟡 Làn A: Từ nước ngoài, Hoạt động đặc định → SSW loại 1 (3–6 tháng)',
      ne: '🟡 लेन A: विदेशबाट विशेष गतिविधि → SSW प्रकार 1 (3–6 महिना)',
    },
    title: {
      en: 'Overseas Exam-Passed Candidate (Truck: up to 6 mo / Bus & Taxi: up to 12 mo prep visa)',
      ja: '試験合格済みの海外候補者（準備のための在留：トラック最長6か月／バス・タクシー最長12か月）',
      uz: 'Imtihondan o‘tgan chet eldagi nomzod (tayyorgarlik vizasi: yuk mashinasi 6 oygacha / avtobus va taksi 12 oygacha)',
      ru: 'Кандидат за рубежом, сдавший экзамены (подготовительная виза: грузовики до 6 мес. / автобусы и такси до 12 мес.)',
      zh: '已通过考试的海外候选人（准备签证：卡车最长6个月／巴士和出租车最长12个月）',
      vi: 'Ứng viên ở nước ngoài đã đỗ kỳ thi (visa chuẩn bị: xe tải tối đa 6 tháng / xe buýt & taxi tối đa 12 tháng)',
      ne: 'परीक्षा उत्तीर्ण विदेशस्थित उम्मेदवार (तयारी भिसा: ट्रक 6 महिनासम्म / बस र ट्याक्सी 12 महिनासम्म)',
    },
    summary: {
      en: 'Candidate has passed ClassNK + Japanese exams and stayed ≥3 months in the license-issuing country after license issuance. Enters on Specified Activities to complete Gaimen Kirikae (or Class 2 license + New Driver Training) before switching to SSW Type 1.',
      ja: '候補者はClassNK試験と日本語試験に合格し、免許取得後に発給国で3か月以上滞在しています。特定活動で入国し、外免切替（または第二種免許＋初任運転者研修）を終えてから特定技能1号へ変更します。',
      uz: 'Nomzod ClassNK va yapon tili imtihonlaridan o‘tgan hamda guvohnoma berilgandan keyin uni bergan davlatda kamida 3 oy yashagan. Maxsus faoliyat maqomida kirib, Gaimen Kirikae’ni (yoki 2-toifa guvohnoma va yangi haydovchilar o‘qishini) tugatadi, so‘ng SSW 1-turga o‘tadi.',
      ru: 'Кандидат сдал экзамены ClassNK и по японскому языку и после выдачи прав прожил не менее 3 месяцев в выдавшей их стране. Въезжает по статусу особой деятельности, чтобы пройти Gaimen Kirikae (или получить права класса 2 и пройти обучение новых водителей), затем переходит на SSW тип 1.',
      zh: '候选人已通过ClassNK考试和日语考试，并在取得驾照后在发证国居留3个月以上。以特定活动入境，完成外免切替（或第二种驾照＋新任司机培训）后转为特定技能1号。',
      vi: 'Ứng viên đã đỗ kỳ thi ClassNK và tiếng Nhật, đã ở quốc gia cấp bằng ít nhất 3 tháng sau khi được cấp bằng. Nhập cảnh theo Hoạt động đặc định để hoàn tất Gaimen Kirikae (hoặc bằng hạng 2 và đào tạo tài xế mới) rồi chuyển sang SSW loại 1.',
      ne: 'उम्मेदवारले ClassNK र जापानी परीक्षा उत्तीर्ण गरेका छन् र लाइसेन्स जारी भएपछि जारी गर्ने देशमा कम्तीमा 3 महिना बसेका छन्। विशेष गतिविधि भिसामा प्रवेश गरी गाइमेन किरिकाए (वा वर्ग 2 लाइसेन्स र नयाँ चालक तालिम) पूरा गरेर SSW प्रकार 1 मा परिवर्तन गर्छन्।',
    },
  },
};

/** Stands beside every lane badge. */
export const NO_SCREENING_LINE: LocalizedText = {
  en: 'Mechanical Fact Comparison — No Automated Screening (Compliant with Employment Security Act Art. 4)',
  ja: '事実の機械的な照合 — 自動選考は行いません（職業安定法第4条に準拠）',
  uz: 'Faktlarni mexanik solishtirish — avtomatik saralash yo‘q (Bandlikka ko‘maklashish qonuni, 4-modda)',
  ru: 'Механическое сравнение фактов — без автоматического отбора (в соответствии со ст. 4 Закона о стабильности занятости)',
  zh: '事实的机械比对 — 不进行自动筛选（符合职业安定法第4条）',
  vi: 'So sánh dữ kiện cơ học — Không sàng lọc tự động (tuân thủ Điều 4 Luật An định việc làm)',
  ne: 'तथ्यको यान्त्रिक तुलना — स्वचालित छनोट छैन (रोजगार सुरक्षा ऐन धारा 4 अनुरूप)',
};

/**
 * The language these texts are picked in: the part before "-", and English for a language the
 * interface does not speak.
 */
export function textLanguage(code: unknown): InterfaceLanguage {
  const base = typeof code === 'string' ? code.trim().toLowerCase().split('-', 1)[0] : '';
  return (INTERFACE_LANGUAGES as readonly string[]).includes(base ?? '') ? (base as InterfaceLanguage) : 'en';
}

/** The text in the language, else English, else Japanese. */
export function pickSswText(text: Partial<Record<InterfaceLanguage, string>>, language: unknown): string {
  return text[textLanguage(language)] || text.en || text.ja || '';
}
