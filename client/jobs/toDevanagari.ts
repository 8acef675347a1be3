import { mapRomajiWords, scanRomaji, type ScanTable } from './romajiScan';

/** Names Nepali readers know in their customary spelling. */
export const NEPALI_EXCEPTIONS: Readonly<Record<string, string>> = {
  tokyo: 'टोकियो', kyoto: 'क्योटो', osaka: 'ओसाका', yokohama: 'योकोहामा', hokkaido: 'होक्काइडो', sapporo: 'साप्पोरो',
  sendai: 'सेन्डाई', nagoya: 'नागोया', fukuoka: 'फुकुओका', hiroshima: 'हिरोशिमा', okinawa: 'ओकिनावा', kobe: 'कोबे',
  saitama: 'साइतामा', chiba: 'चिबा', shinjuku: 'शिन्जुकु', shibuya: 'शिबुया', ikebukuro: 'इकेबुकुरो', akihabara: 'अकिहाबारा',
  ginza: 'गिन्जा', ueno: 'उएनो', shinagawa: 'शिनागावा', asakusa: 'आसाकुसा',
};

const pairs = (text: string): [string, string][] => text.split(',').map((pair) => pair.split(' ') as [string, string]);

// Ordered first-match table: clusters, then consonant + vowel sign, bare vowels, lone consonants.
const TABLE: ScanTable = [
  ...pairs(
    'kky क्क्य,sshy श्श्य,tchy च्च,ksh क्ष,tch च्च,ssh श्श,shy श्य,chy च्य,kyo क्यो,kyu क्यु,kya क्या,gyo ग्यो,' +
      'gyu ग्यु,gya ग्या,nyo न्यो,nyu न्यु,nya न्या,hyo ह्यो,hyu ह्यु,hya ह्या,byo ब्यो,byu ब्यु,bya ब्या,pyo प्यो,' +
      'pyu प्यु,pya प्या,myo म्यो,myu म्यु,mya म्या,ryo र्यो,ryu र्यु,rya र्या,tsu त्सु,chi चि,shi शि,fu फु,sha शा,' +
      'shu शु,sho शो,she शे,cha चा,chu चु,cho चो,che चे,ja जा,ji जि,ju जु,je जे,jo जो,kk क्क,tt त्त,pp प्प,ss स्स',
  ),
  ...pairs('ka का,ki कि,ku कु,ke के,ko को,ga गा,gi गि,gu गु,ge गे,go गो,sa सा,si सि,su सु,se से,so सो,za जा,zi जि,zu जु,ze जे,zo जो,ta ता,ti ति,tu तु,te ते,to तो,da दा,di दि,du दु,de दे,do दो,na ना,ni नि,nu नु,ne ने,no नो,ha हा,hi हि,hu हु,he हे,ho हो,ba बा,bi बि,bu बु,be बे,bo बो,pa पा,pi पि,pu पु,pe पे,po पो,ma मा,mi मि,mu मु,me मे,mo मो,ya या,yi यि,yu यु,ye ये,yo यो,ra रा,ri रि,ru रु,re रे,ro रो,wa वा,wi वि,wu वु,we वे,wo वो,la ला,li लि,lu लु,le ले,lo लो,fa फा,fi फि,fu फु,fe फे,fo फो,va वा,vi वि,vu वु,ve वे,vo वो'),
  ...pairs('a आ,i इ,u उ,e ए,o ओ'),
  ...pairs('n न्,m म्,k क्,s स्,t त्,r र्,g ग्,d द्,b ब्,p प्,l ल्,z ज्,j ज्,h ह्,f फ्,v व्,y य,w व,c क'),
];

const DIGITS = '०१२३४५६७८९';

/** Western digits as Devanagari digits. */
export function toDevanagariDigits(text: string): string {
  return text.replace(/[0-9]/g, (d) => DIGITS[Number(d)] ?? d);
}

function wordToDevanagari(word: string): string {
  const lower = word.toLowerCase();
  const known = NEPALI_EXCEPTIONS[lower];
  if (known) return known;
  return toDevanagariDigits(scanRomaji(lower, TABLE)).replace(/न्$/, 'न');
}

/** Hepburn romaji in Devanagari, word by word; spaces and hyphens are kept. */
export function toDevanagari(romaji: unknown): string {
  return typeof romaji === 'string' ? mapRomajiWords(romaji, wordToDevanagari) : '';
}
