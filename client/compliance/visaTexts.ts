// The visa package's own texts in all seven languages at once: the package is built synchronously
// for whatever language the caller names (the company's or the candidate's).
import type { LocalizedText } from '../core/i18n/languages';

export const CONSENT_REQUIRED_TEXT: LocalizedText = {
  en: 'Explicit candidate consent for third-party data sharing (APPI Art. 27) is required before exporting the Visa Package.',
  ja: 'ビザ書類パッケージを出力するには、候補者本人による第三者提供への明示的な同意（個人情報保護法第27条）が必要です。',
  uz: 'Viza paketini eksport qilishdan oldin nomzodning maʼlumotlarni uchinchi shaxsga berishga aniq roziligi (APPI 27-modda) talab qilinadi.',
  ru: 'Для выгрузки визового пакета требуется явное согласие кандидата на передачу данных третьим лицам (APPI, ст. 27).',
  zh: '导出签证材料包之前，需要候选人本人明确同意向第三方提供个人信息（个人信息保护法第27条）。',
  vi: 'Cần có sự đồng ý rõ ràng của ứng viên về việc chia sẻ dữ liệu cho bên thứ ba (Điều 27 APPI) trước khi xuất Gói hồ sơ visa.',
  ne: 'भिसा प्याकेज निर्यात गर्नुअघि तेस्रो पक्षसँग डाटा साझा गर्न उम्मेदवारको स्पष्ट सहमति (APPI धारा 27) आवश्यक छ।',
};

export const SELF_SERVICE_STAMP: LocalizedText = {
  en: '[Self-Service Draft] Generated free of charge on Tenvo from user-supplied data for internal company/candidate preparation; not a paid document preparation service under Gyoseishoshi Act Art. 19.',
  ja: '【自社作成下書き（無料セルフサービス）】利用者が入力したデータから企業・候補者の社内準備用にTenvo上で無償生成したものであり、行政書士法第19条に定める有償の書類作成代行ではありません。',
  uz: '[Mustaqil qoralama] Foydalanuvchi kiritgan maʼlumotlardan kompaniya va nomzodning ichki tayyorgarligi uchun Tenvo’da bepul yaratildi; Gyoseishoshi qonunining 19-moddasi bo‘yicha pullik hujjat tayyorlash xizmati emas.',
  ru: '[Черновик для самостоятельной подготовки] Бесплатно создан в Tenvo из данных пользователей для внутренней подготовки компании и кандидата; не является платной услугой по составлению документов по ст. 19 Закона о гёсэйсёси.',
  zh: '【自助草稿】根据用户输入的数据在Tenvo上免费生成，供企业及候选人内部准备使用；并非行政书士法第19条规定的有偿文书代办服务。',
  vi: '[Bản nháp tự soạn] Được tạo miễn phí trên Tenvo từ dữ liệu người dùng cung cấp để công ty/ứng viên tự chuẩn bị; không phải dịch vụ soạn thảo hồ sơ có thu phí theo Điều 19 Luật Gyoseishoshi.',
  ne: '[स्व-सेवा मस्यौदा] प्रयोगकर्ताले दिएको डाटाबाट कम्पनी/उम्मेदवारको आन्तरिक तयारीका लागि Tenvo मा निःशुल्क बनाइएको; ग्योसेइशोशी ऐन धारा 19 अन्तर्गत सशुल्क कागजात तयारी सेवा होइन।',
};
