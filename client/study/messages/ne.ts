import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  studioKanji: 'कान्जी',
  studioVocab: 'शब्दावली',
  studyLevel: 'तह',
  studyTranslationLanguage: 'अनुवादको भाषा',
  studySearchLabel: 'कान्जी र शब्द खोज्नुहोस्',
  studySearchPlaceholder: 'कान्जी, काना, रोमाजी वा अर्थ',
  studyLoading: 'अध्ययन सामग्री लोड हुँदैछ…',
  studyNothingFound: 'यो खोजमा केही भेटिएन।',
  studyNoData: 'अध्ययन सामग्री लोड हुन सकेन। जडान जाँचेर फेरि प्रयास गर्नुहोस्।',
  studyRetry: 'फेरि प्रयास गर्नुहोस्',
  studyUnit: 'एकाइ {{number}}',
  studyWords: '{{count}} शब्द',
  studyWords_one: '{{count}} शब्द',
  studyKanjiCount: '{{count}} कान्जी',
  studyStrokes: '{{count}} रेखा',
  studyStrokes_one: '{{count}} रेखा',
  studyOnReading: 'ओन',
  studyKunReading: 'कुन',
  studyExamples: 'उदाहरणहरू',
  studyFilesMissing: 'केही अध्ययन फाइलहरू लोड हुन सकेनन् ({{files}})। सट्टामा भित्री सेट देखाइएको छ।',
  studyBuiltIn: 'भित्री अध्ययन सेट देखाइएको छ।',
  studyRowsSkipped: '{{count}} बिग्रिएका प्रविष्टिहरू छोडिए।',
  studyAttribution: '{{total}} जोयो कान्जी · EDRDG JMdict / KANJIDIC2 (CC BY-SA 4.0) · KanjiVG (CC BY-SA 3.0)।',
  studyAttributionExamples: 'शब्द सूची: Jonathan Waller (CC BY) · उदाहरण वाक्य: Tatoeba (CC BY 2.0 FR), TALPCo (CC BY 4.0)।',
} satisfies MessageTable<keyof typeof en>;
