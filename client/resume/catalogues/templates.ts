// Ready-made texts for the motivation and the self-promotion: the Japanese text that goes on
// the resume and the same text in each interface language for the applicant to read and edit.
import type { LocalizedText } from '../../core/i18n/languages';

export type TemplateSection = 'motivation' | 'selfPR';

export interface TextTemplate {
  readonly id: string;
  readonly section: TemplateSection;
  readonly label: LocalizedText;
  readonly jaText: string;
  readonly nativeTexts: LocalizedText;
}

const SAFETY_JA = '貴社の安全第一の運行方針に共感し、志望いたしました。交通法規の遵守と日々の車両点検を徹底し、無事故・無違反で長く勤務したいと考えております。';
const HEAVY_JA = 'これまでトラック運転手として培った経験を活かし、貴社の輸送業務に貢献したいと考え志望いたしました。荷物の丁寧な取り扱いと確実な時間管理を心がけております。';
const HEALTH_JA = '健康管理と時間厳守を徹底しており、長距離・早朝・夜間の運行スケジュールにも柔軟に対応できます。車両の日常点検と丁寧な挨拶・礼儀を大切にしています。';

export const TEXT_TEMPLATES: readonly TextTemplate[] = [
  {
    id: 'mot_safety_longterm',
    section: 'motivation',
    label: { ja: '🎯 安全運転と長期勤務（おすすめ）', uz: '🎯 Qat’iy yo‘l xavfsizligi va uzoq muddatli ish (tavsiya)', en: '🎯 Strict Traffic Safety & Long-Term Commitment (Recommended)', ru: '🎯 Безопасность движения и долгосрочная работа (рекомендуем)', zh: '🎯 严守交通安全与长期就职（推荐）', vi: '🎯 An toàn giao thông & gắn bó lâu dài (khuyên dùng)', ne: '🎯 कडा ट्राफिक सुरक्षा र दीर्घकालीन प्रतिबद्धता (सिफारिस)' },
    jaText: SAFETY_JA,
    nativeTexts: {
      ja: SAFETY_JA,
      uz: 'Kompaniyangizning xavfsizlikni birinchi o‘ringa qo‘yadigan siyosati menga yoqqani uchun ariza berdim. Yo‘l harakati qoidalariga rioya qilaman, har kuni transportni tekshiraman va uzoq vaqt baxtsiz hodisasiz ishlashni xohlayman.',
      en: 'I am applying because I share your company’s safety-first policy. I strictly follow traffic rules and check my vehicle every day, and I want to work with you for a long time without accidents or violations.',
      ru: 'Я подаю заявку, потому что разделяю политику вашей компании «безопасность прежде всего». Я строго соблюдаю правила движения, ежедневно проверяю машину и хочу долго работать у вас без аварий и нарушений.',
      zh: '我认同贵公司安全第一的运营方针，因此应聘。我严格遵守交通法规，每天检查车辆，希望能长期无事故、无违章地在贵公司工作。',
      vi: 'Tôi ứng tuyển vì đồng tình với phương châm an toàn là trên hết của quý công ty. Tôi tuân thủ nghiêm luật giao thông, kiểm tra xe hằng ngày và mong muốn làm việc lâu dài, không tai nạn, không vi phạm.',
      ne: 'तपाईंको कम्पनीको सुरक्षा पहिलो नीतिमा सहमत भएकाले म आवेदन दिँदैछु। म ट्राफिक नियम कडाइका साथ पालना गर्छु, दिनहुँ गाडी जाँच गर्छु र दुर्घटना तथा उल्लङ्घनबिना लामो समय काम गर्न चाहन्छु।',
    },
  },
  {
    id: 'mot_heavy_exp',
    section: 'motivation',
    label: { ja: '🚛 トラック経験と丁寧な荷扱い', uz: '🚛 Yuk mashinasi tajribasi va yukka ehtiyotkorlik', en: '🚛 Proven Truck Experience & Careful Cargo Handling', ru: '🚛 Опыт на грузовике и бережное обращение с грузом', zh: '🚛 货车驾驶经验与细心装卸', vi: '🚛 Kinh nghiệm lái xe tải & xử lý hàng cẩn thận', ne: '🚛 ट्रक अनुभव र सावधान सामान ह्यान्डलिङ' },
    jaText: HEAVY_JA,
    nativeTexts: {
      ja: HEAVY_JA,
      uz: 'Yuk mashinasi haydovchisi sifatidagi tajribamni kompaniyangiz tashish ishlariga qo‘shish uchun ariza berdim. Yuklarga ehtiyotkorlik bilan munosabatda bo‘laman va vaqtni aniq boshqaraman.',
      en: 'I am applying to put my experience as a truck driver to work for your transport business. I handle cargo with care and always manage my time reliably.',
      ru: 'Я хочу применить свой опыт водителя грузовика в перевозках вашей компании. Я бережно обращаюсь с грузом и точно соблюдаю время.',
      zh: '我希望把作为货车司机积累的经验用于贵公司的运输业务，因此应聘。我注重细心装卸货物并严格管理时间。',
      vi: 'Tôi ứng tuyển để đóng góp kinh nghiệm lái xe tải vào công việc vận chuyển của quý công ty. Tôi luôn xử lý hàng hóa cẩn thận và quản lý thời gian chính xác.',
      ne: 'ट्रक चालकको रूपमा मेरो अनुभव तपाईंको ढुवानी काममा लगाउन म आवेदन दिँदैछु। म सामान सावधानीपूर्वक ह्यान्डल गर्छु र समय ठीकसँग व्यवस्थापन गर्छु।',
    },
  },
  {
    id: 'pr_health_punctual',
    section: 'selfPR',
    label: { ja: '💪 時間厳守・健康・シフト柔軟・礼儀正しい', uz: '💪 Vaqtga rioya, sog‘lom, moslashuvchan smena, xushmuomala', en: '💪 Punctual, Healthy, Flexible Shifts & Courteous', ru: '💪 Пунктуален, здоров, гибкий график, вежлив', zh: '💪 守时、健康、班次灵活、有礼貌', vi: '💪 Đúng giờ, khỏe mạnh, ca linh hoạt, lịch sự', ne: '💪 समयनिष्ठ, स्वस्थ, लचिलो सिफ्ट र विनम्र' },
    jaText: HEALTH_JA,
    nativeTexts: {
      ja: HEALTH_JA,
      uz: 'Sog‘lig‘imni kuzataman va vaqtga qat’iy rioya qilaman, uzoq masofa, erta tong va tungi qatnovlarga ham moslasha olaman. Transportni har kuni tekshirish va xushmuomalalikni muhim deb bilaman.',
      en: 'I take care of my health and am always punctual, and I can adapt to long-distance, early-morning and night schedules. I value daily vehicle checks and polite greetings and manners.',
      ru: 'Я слежу за здоровьем и всегда пунктуален, могу работать в дальних, ранних и ночных рейсах. Для меня важны ежедневный осмотр машины, вежливость и хорошие манеры.',
      zh: '我注重健康管理并严守时间，能够灵活适应长途、清晨和夜间的运行安排。我重视车辆日常检查以及礼貌待人。',
      vi: 'Tôi giữ gìn sức khỏe và luôn đúng giờ, có thể linh hoạt với lịch chạy đường dài, sáng sớm và ban đêm. Tôi coi trọng việc kiểm tra xe hằng ngày và chào hỏi, lễ phép.',
      ne: 'म स्वास्थ्यको ख्याल राख्छु र सधैं समयमै हुन्छु, लामो दूरी, बिहान सबेरै र राति चल्ने तालिकामा पनि मिल्न सक्छु। म दैनिक गाडी जाँच र विनम्र अभिवादनलाई महत्त्व दिन्छु।',
    },
  },
];

export const templatesFor = (section: TemplateSection): readonly TextTemplate[] => TEXT_TEMPLATES.filter((entry) => entry.section === section);
