import { mapRomajiWords, scanRomaji, type ScanTable } from './romajiScan';

/** Names Russian readers know in their customary spelling. */
export const RUSSIAN_EXCEPTIONS: Readonly<Record<string, string>> = {
  tokyo: 'Токио', kyoto: 'Киото', osaka: 'Осака', yokohama: 'Йокогама', hokkaido: 'Хоккайдо', sapporo: 'Саппоро',
  sendai: 'Сендай', nagoya: 'Нагоя', fukuoka: 'Фукуока', hiroshima: 'Хиросима', okinawa: 'Окинава', naha: 'Наха',
  kobe: 'Кобе', kawasaki: 'Кавасаки', saitama: 'Сайтама', chiba: 'Тиба', shinjuku: 'Синдзюку', shibuya: 'Сибуя',
  ikebukuro: 'Икэбукуро', akihabara: 'Акихабара', ginza: 'Гиндза', ueno: 'Уэно', shinagawa: 'Синагава',
  roppongi: 'Роппонги', asakusa: 'Асакуса', nihonbashi: 'Нихонбаси',
};

// Polivanov's system, as an ordered first-match table.
const TABLE: ScanTable = (
  'shchi щи,shch щ,kkyo ккё,kkyu ккю,kkya ккя,ssho ссё,sshu ссю,ssha сся,sshi сси,tcho ттё,tchu ттю,tcha ття,' +
  'tchi тти,ッチ тти,tts тц,tsu цу,sho сё,shu сю,sha ся,shi си,she се,cho тё,chu тю,cha тя,chi ти,che те,' +
  'jo дзё,ju дзю,ja дзя,ji дзи,je дзе,kyo кё,kyu кю,kya кя,gyo гё,gyu гю,gya гя,nyo нё,nyu ню,nya ня,hyo хё,' +
  'hyu хю,hya хя,byo бё,byu бю,bya бя,pyo пё,pyu пю,pya пя,myo мё,myu мю,mya мя,ryo рё,ryu рю,rya ря,kk кк,' +
  'pp пп,tt тт,ss сс,nb мб,np мп,nm мм,ka ка,ki ки,ku ку,ke кэ,ko ко,ga га,gi ги,gu гу,ge гэ,go го,sa са,' +
  'su су,se сэ,so со,za дза,zu дзу,ze дзэ,zo дзо,ta та,te тэ,to то,da да,di ди,du ду,de дэ,do до,na на,ni ни,' +
  'nu ну,ne нэ,no но,ha ха,hi хи,fu фу,hu фу,he хэ,ho хо,ba ба,bi би,bu бу,be бэ,bo бо,pa па,pi пи,pu пу,' +
  'pe пэ,po по,ma ма,mi ми,mu му,me мэ,mo мо,ya я,yu ю,yo ё,ye е,ra ра,ri ри,ru ру,re рэ,ro ро,wa ва,wi ви,' +
  'we вэ,wo о,la ла,li ли,lu лу,le лэ,lo ло,fa фа,fi фи,fe фэ,fo фо,va ва,vi ви,vu ву,ve вэ,vo во,a а,i и,' +
  'u у,e э,o о,n н,k к,s с,t т,m м,r р,g г,z дз,d д,b б,p п,h х,y й,w в,j дж,c к,l л,f ф,v в'
)
  .split(',')
  .map((pair) => pair.split(' ') as [string, string]);

function wordToCyrillic(word: string): string {
  if (word === 'JR' || word === 'IR' || /^\d+$/.test(word)) return word;
  const lower = word.toLowerCase();
  const known = RUSSIAN_EXCEPTIONS[lower];
  if (known) return known;
  const out = scanRomaji(lower, TABLE);
  return out.charAt(0).toUpperCase() + out.slice(1);
}

/** Hepburn romaji in Cyrillic, word by word; spaces and hyphens are kept. */
export function toCyrillic(romaji: unknown): string {
  return typeof romaji === 'string' ? mapRomajiWords(romaji, wordToCyrillic) : '';
}
