// What diagnostics expects of the resume screens, and when each is the one on show. Loaded
// after the first screen: diagnostics asks for page contracts only once the user is in.
import { contractEntry, onProfilePage, type PageContractEntry } from '../core/diagnostics/pageContracts';

const contracts: readonly PageContractEntry[] = [
  contractEntry('resume_builder', { rank: 30, matches: (context) => onProfilePage(context, ['resume', 'resumeBuilder', 'resume_builder']) }, [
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
  ]),
];

export default contracts;
