// Whole names whose Chinese form is not a character-by-character rewrite.
const WHOLE_NAMES: Readonly<Record<string, string>> = {
  東京23区: '东京23区', さいたま市: '埼玉市', つくば市: '筑波市', いわき市: '磐城市', ひたちなか市: '常陆那珂市', むつ市: '陆奥市',
  つくばエクスプレス: '筑波快线', しなの鉄道線: '信浓铁道线', あいの風とやま鉄道線: '爱之风富山铁道线', IRいしかわ鉄道線: 'IR石川铁道线',
  ハピラインふくい線: 'Hapi-Line福井线', '沖縄都市モノレール (ゆいレール)': '冲绳都市单轨电车 (Yui-Rail)', あおば通駅: '青叶通站',
  さっぽろ駅: '札幌站', すすきの駅: '薄野站', さいたま新都心駅: '埼玉新都心站', なかもず駅: '中百舌鸟站', みらい平駅: '未来平站',
  みどりの駅: '绿野站', つくば駅: '筑波站', おもろまち駅: '歌町站', てだこ浦西駅: '浦西站',
};

// Applied in this order to every occurrence: kana names first, then simplified characters.
const REPLACEMENTS: ReadonlyArray<readonly [string, string]> = (
  '南アルプス 南阿尔卑斯,紀の川 纪之川,さぬき 赞岐,うるま 宇流麻,さいたま 埼玉,つくば 筑波,いわき 磐城,ひたちなか 常陆那珂,' +
  'むつ 陆奥,しなの 信浓,あいの風とやま 爱之风富山,いしかわ 石川,ハピラインふくい Hapi-Line福井,青い森 青森,四ツ谷 四谷,' +
  '六丁の目 六丁目,東京メトロ 东京地铁,市営地下鉄 市营地铁,地下鉄 地铁,モノレール 单轨电车,ゲートウェイ Gateway,センター 中心,' +
  'ぶどう郷 葡萄乡,きのくに 纪之国,ケ 之,ヶ 之,が丘 之丘,ノ 之,駅 站,線 线,東 东,鉄道 铁道,電鉄 电铁,空港 机场,県 县,長 长,島 岛,' +
  '岡 冈,沢 泽,浜 滨,橋 桥,関 关,総 总,環 环,両 两,豊 丰,宮 宫,葉 叶,馬 马,鳥 鸟,児 儿,縄 绳,広 广,愛 爱'
)
  .split(',')
  .map((pair) => pair.split(' ') as [string, string]);

/** A Japanese place name as Chinese readers write it. */
export function toChineseForms(name: unknown): string {
  if (typeof name !== 'string') return '';
  const whole = WHOLE_NAMES[name.trim()];
  if (whole) return whole;
  let out = name;
  for (const [from, to] of REPLACEMENTS) out = out.split(from).join(to);
  return out;
}
