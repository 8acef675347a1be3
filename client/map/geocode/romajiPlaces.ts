// Romaji place names and their kanji, for turning a Latin-letter query into what the Japanese
// address search understands. Each row is a name, its kanji and the suffix its official form
// carries ("ku" → 区); both the bare and the suffixed forms are listed, longest first, so that
// "nishishinjuku" wins over "shinjuku".
type Row = readonly [romaji: string, kanji: string, suffix?: 'ku' | 'shi' | 'to' | 'fu' | 'ken' | 'cho'];

const SUFFIX_KANJI = { ku: '区', shi: '市', to: '都', fu: '府', ken: '県', cho: '町' } as const;

const ROWS: readonly Row[] = [
  // Tokyo's wards.
  ['chiyoda', '千代田', 'ku'], ['chuo', '中央', 'ku'], ['minato', '港', 'ku'], ['shinjuku', '新宿', 'ku'], ['bunkyo', '文京', 'ku'],
  ['taito', '台東', 'ku'], ['sumida', '墨田', 'ku'], ['koto', '江東', 'ku'], ['shinagawa', '品川', 'ku'], ['meguro', '目黒', 'ku'],
  ['ota', '大田', 'ku'], ['setagaya', '世田谷', 'ku'], ['shibuya', '渋谷', 'ku'], ['nakano', '中野', 'ku'], ['suginami', '杉並', 'ku'],
  ['toshima', '豊島', 'ku'], ['arakawa', '荒川', 'ku'], ['itabashi', '板橋', 'ku'], ['nerima', '練馬', 'ku'], ['adachi', '足立', 'ku'],
  ['katsushika', '葛飾', 'ku'], ['edogawa', '江戸川', 'ku'],
  // Tokyo's districts.
  ['nishishinjuku', '西新宿'], ['higashishinjuku', '東新宿'], ['kabukicho', '歌舞伎町'], ['akihabara', '秋葉原'], ['ikebukuro', '池袋'],
  ['ueno', '上野'], ['asakusa', '浅草'], ['ginza', '銀座'], ['marunouchi', '丸の内'], ['otemachi', '大手町'], ['nihonbashi', '日本橋'],
  ['roppongi', '六本木'], ['akasaka', '赤坂'], ['shimbashi', '新橋'], ['shinbashi', '新橋'], ['odaiba', 'お台場'], ['toyosu', '豊洲'],
  ['harajuku', '原宿'], ['ebisu', '恵比寿'], ['gotanda', '五反田'], ['osaki', '大崎'], ['kamata', '蒲田'], ['shimokitazawa', '下北沢'],
  ['kichijoji', '吉祥寺'], ['koenji', '高円寺'], ['nakameguro', '中目黒'], ['jiyugaoka', '自由が丘'], ['takadanobaba', '高田馬場'],
  ['kinshicho', '錦糸町'], ['kameido', '亀戸'], ['kitasenju', '北千住'], ['akabane', '赤羽'], ['oimachi', '大井町'], ['haneda', '羽田'],
  ['tsukiji', '築地'], ['ryogoku', '両国'], ['nippori', '日暮里'], ['sugamo', '巣鴨'], ['yotsuya', '四谷'], ['iidabashi', '飯田橋'],
  ['kanda', '神田'], ['hamamatsucho', '浜松町'], ['tamachi', '田町'], ['shiodome', '汐留'],
  // Tama.
  ['hachioji', '八王子', 'shi'], ['tachikawa', '立川', 'shi'], ['musashino', '武蔵野', 'shi'], ['mitaka', '三鷹', 'shi'], ['fuchu', '府中', 'shi'],
  ['chofu', '調布', 'shi'], ['machida', '町田', 'shi'], ['kodaira', '小平', 'shi'], ['hino', '日野', 'shi'], ['kokubunji', '国分寺', 'shi'],
  ['tama', '多摩', 'shi'], ['ome', '青梅', 'shi'], ['akishima', '昭島', 'shi'], ['higashimurayama', '東村山', 'shi'], ['inagi', '稲城', 'shi'],
  // Kanagawa.
  ['yokohama', '横浜', 'shi'], ['kawasaki', '川崎', 'shi'], ['sagamihara', '相模原', 'shi'], ['yokosuka', '横須賀', 'shi'], ['fujisawa', '藤沢', 'shi'],
  ['atsugi', '厚木', 'shi'], ['yamato', '大和', 'shi'], ['hiratsuka', '平塚', 'shi'], ['kamakura', '鎌倉', 'shi'], ['odawara', '小田原', 'shi'],
  ['minatomirai', 'みなとみらい'], ['kannai', '関内'], ['sakuragicho', '桜木町'], ['shinyokohama', '新横浜'], ['kohoku', '港北', 'ku'],
  ['tsurumi', '鶴見', 'ku'], ['totsuka', '戸塚', 'ku'], ['musashikosugi', '武蔵小杉'], ['nakahara', '中原', 'ku'],
  // Saitama and Chiba.
  ['saitama', 'さいたま', 'shi'], ['omiya', '大宮'], ['urawa', '浦和'], ['kawaguchi', '川口', 'shi'], ['tokorozawa', '所沢', 'shi'],
  ['koshigaya', '越谷', 'shi'], ['kawagoe', '川越', 'shi'], ['soka', '草加', 'shi'], ['chiba', '千葉', 'shi'], ['funabashi', '船橋', 'shi'],
  ['matsudo', '松戸', 'shi'], ['ichikawa', '市川', 'shi'], ['kashiwa', '柏', 'shi'], ['narita', '成田', 'shi'], ['urayasu', '浦安', 'shi'],
  ['narashino', '習志野', 'shi'], ['kisarazu', '木更津', 'shi'], ['makuhari', '幕張'], ['tokiwadaira', '常盤平'],
  // Osaka, Nagoya, Fukuoka, Sapporo, Kyoto, Kobe.
  ['osaka', '大阪', 'shi'], ['umeda', '梅田'], ['namba', '難波'], ['shinsaibashi', '心斎橋'], ['tennoji', '天王寺', 'ku'], ['yodogawa', '淀川', 'ku'],
  ['shinosaka', '新大阪'], ['nagoya', '名古屋', 'shi'], ['sakae', '栄'], ['kanayama', '金山'], ['nakamura', '中村', 'ku'],
  ['fukuoka', '福岡', 'shi'], ['hakata', '博多', 'ku'], ['tenjin', '天神'], ['sapporo', '札幌', 'shi'], ['susukino', 'すすきの'],
  ['kyoto', '京都', 'shi'], ['gion', '祇園'], ['arashiyama', '嵐山'], ['kobe', '神戸', 'shi'], ['sannomiya', '三宮'], ['motomachi', '元町'],
  ['sendai', '仙台', 'shi'], ['hiroshima', '広島', 'shi'], ['sakai', '堺', 'shi'], ['hamamatsu', '浜松', 'shi'],
  // Prefectures of the Tokyo area.
  ['tokyo', '東京', 'to'], ['kanagawa', '神奈川', 'ken'], ['ibaraki', '茨城', 'ken'], ['tochigi', '栃木', 'ken'], ['gunma', '群馬', 'ken'],
];

const forms = ([romaji, kanji, suffix]: Row): Array<readonly [string, string]> =>
  suffix ? [[`${romaji}-${suffix}`, kanji + SUFFIX_KANJI[suffix]], [romaji, kanji]] : [[romaji, kanji]];

/** The romaji–kanji pairs, longest romaji first. */
export const ROMAJI_PLACES: ReadonlyArray<readonly [string, string]> = ROWS.flatMap(forms).sort((a, b) => b[0].length - a[0].length);
