// Built-in career packs: work vocabulary by trade, with the table of packs that exist.
import type { Localized } from '../records';
import type { PackDefinition } from '../vocabRows';
import packs from './vocabPacksCareer.json';

export interface CareerPackMeta {
  readonly id: string;
  readonly iconKey: string;
  readonly color: string;
  readonly label: Localized;
  readonly subtitle: Localized;
}

const meta = (id: string, iconKey: string, color: string, label: Localized, subtitle: Localized): CareerPackMeta => ({ id, iconKey, color, label, subtitle });

export const CAREER_PACK_META: readonly CareerPackMeta[] = [
  meta('driver_logistics', 'truck', '#2563EB',
    { ja: 'ドライバー・物流', uz: 'Haydovchi va logistika', en: 'Driver & Logistics', ru: 'Водитель и логистика', zh: '司机与物流', vi: 'Lái xe & Hậu cần', ne: 'चालक र ढुवानी' },
    { ja: '道路・荷物・配送', uz: 'Yo‘l, yuk, yetkazib berish', en: 'Roads, cargo, delivery', ru: 'Дороги, грузы, доставка', zh: '道路、货物、配送', vi: 'Đường, hàng hóa, giao hàng', ne: 'सडक, माल, वितरण' }),
  meta('auto_service', 'wrench', '#EA580C',
    { ja: '自動車整備・車検', uz: 'Avtoservis va texnik ko‘rik', en: 'Auto Service & Shaken', ru: 'Автосервис и техосмотр', zh: '汽车维修与车检', vi: 'Dịch vụ ô tô & Đăng kiểm', ne: 'गाडी सर्भिस र निरीक्षण' },
    { ja: '整備・部品・点検', uz: 'Ta’mirlash, ehtiyot qismlar, ko‘rik', en: 'Repairs, parts, inspection', ru: 'Ремонт, детали, осмотр', zh: '维修、零件、检查', vi: 'Sửa chữa, phụ tùng, kiểm tra', ne: 'मर्मत, पार्टपुर्जा, जाँच' }),
  meta('life_visa', 'building', '#7C3AED',
    { ja: '日本の生活・役所・ビザ', uz: 'Yaponiyada hayot, hokimiyat va viza', en: 'Japan Life, City Hall & Visa', ru: 'Жизнь в Японии, мэрия и виза', zh: '日本生活、市政府与签证', vi: 'Cuộc sống Nhật, Tòa thị chính & Visa', ne: 'जापानी जीवन, नगरपालिका र भिसा' },
    { ja: '手続き・住まい・お金', uz: 'Rasmiyatchilik, uy-joy, pul', en: 'Paperwork, housing, money', ru: 'Документы, жильё, деньги', zh: '手续、住房、钱', vi: 'Thủ tục, nhà ở, tiền bạc', ne: 'कागजपत्र, आवास, पैसा' }),
  meta('medical_emergency', 'heart', '#DC2626',
    { ja: '医療・緊急', uz: 'Tibbiyot va favqulodda holatlar', en: 'Medical & Emergency', ru: 'Медицина и экстренные случаи', zh: '医疗与紧急情况', vi: 'Y tế & Khẩn cấp', ne: 'स्वास्थ्य र आपतकाल' },
    { ja: '病院・けが・災害', uz: 'Shifoxona, jarohat, ofat', en: 'Hospital, injury, disaster', ru: 'Больница, травмы, бедствия', zh: '医院、受伤、灾害', vi: 'Bệnh viện, chấn thương, thảm họa', ne: 'अस्पताल, चोट, विपद्' }),
  meta('construction_genba', 'hardhat', '#D97706',
    { ja: '建設・現場', uz: 'Qurilish va ish maydoni', en: 'Construction & Genba', ru: 'Стройка и площадка', zh: '建筑与现场', vi: 'Xây dựng & Công trường', ne: 'निर्माण र कार्यस्थल' },
    { ja: '安全・材料・作業', uz: 'Xavfsizlik, materiallar, ish', en: 'Safety, materials, work', ru: 'Безопасность, материалы, работа', zh: '安全、材料、作业', vi: 'An toàn, vật liệu, công việc', ne: 'सुरक्षा, सामग्री, काम' }),
  meta('factory_food', 'factory', '#059669',
    { ja: '工場・食品加工', uz: 'Zavod va oziq-ovqat ishlab chiqarish', en: 'Factory & Food Processing', ru: 'Завод и пищевое производство', zh: '工厂与食品加工', vi: 'Nhà máy & Chế biến thực phẩm', ne: 'कारखाना र खाद्य प्रशोधन' },
    { ja: '衛生・品質・ライン', uz: 'Gigiyena, sifat, liniya', en: 'Hygiene, quality, line', ru: 'Гигиена, качество, линия', zh: '卫生、质量、生产线', vi: 'Vệ sinh, chất lượng, dây chuyền', ne: 'सरसफाइ, गुणस्तर, लाइन' }),
  meta('nursing_kaigo', 'care', '#DB2777',
    { ja: '介護', uz: 'Parvarish (kaigo)', en: 'Nursing Care (Kaigo)', ru: 'Уход за пожилыми (кайго)', zh: '护理（介护）', vi: 'Điều dưỡng (Kaigo)', ne: 'हेरचाह (काइगो)' },
    { ja: '食事・入浴・移動', uz: 'Ovqat, cho‘milish, harakat', en: 'Meals, bathing, moving', ru: 'Питание, купание, перемещение', zh: '用餐、洗浴、移动', vi: 'Ăn uống, tắm rửa, di chuyển', ne: 'खाना, नुहाइ, हिँडडुल' }),
  meta('retail_konbini', 'store', '#0891B2',
    { ja: '小売・コンビニ・接客', uz: 'Savdo, konbini va xizmat', en: 'Retail, Konbini & Service', ru: 'Розница, конбини и сервис', zh: '零售、便利店与服务', vi: 'Bán lẻ, Konbini & Dịch vụ', ne: 'खुद्रा, कोन्बिनी र सेवा' },
    { ja: 'レジ・お客様・商品', uz: 'Kassa, mijozlar, tovarlar', en: 'Till, customers, goods', ru: 'Касса, покупатели, товары', zh: '收银、顾客、商品', vi: 'Quầy thu ngân, khách hàng, hàng hóa', ne: 'काउन्टर, ग्राहक, सामान' }),
];

export const VOCAB_PACKS_CAREER: Readonly<Record<string, PackDefinition>> = packs;
