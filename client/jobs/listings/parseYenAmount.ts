// A yen amount read out of free price text such as "入校金 3万円（2024年度）" or "¥120,000〜".

const YEAR = /(?:19|20)\d{2}\s*年/g;
const COUNTED = /\d+(?:\.\d+)?\s*(?:名|人|回|日|時間|ヶ月|か月|週|歳|%)/g;
const TEN_THOUSANDS = /(\d+(?:\.\d+)?)\s*(?:[~〜\-ー–]\s*\d+(?:\.\d+)?\s*)?万/;
const YEN = /[¥￥]\s*(\d{3,})|(\d{4,})\s*円/;
const YEAR_WORDS = /年|年度|募集|採用|卒/;
const BRACKETED = /[(（][^()（）]*[)）]/g;

function parse(text: string): number | null {
  const cleaned = text.replace(YEAR, ' ').replace(COUNTED, ' ').replace(/[,，]/g, '');
  const tenThousands = TEN_THOUSANDS.exec(cleaned);
  const yen = YEN.exec(cleaned);
  const fromTenThousands = tenThousands ? Math.round(Number(tenThousands[1]) * 10000) : null;
  const fromYen = yen ? Number(yen[1] ?? yen[2]) : null;
  if (tenThousands && yen) return yen.index <= tenThousands.index ? fromYen : fromTenThousands;
  if (fromYen !== null) return fromYen;
  if (fromTenThousands !== null) return fromTenThousands;
  const digits = /\d+/.exec(cleaned.replace(/\s+/g, ''));
  if (!digits) return null;
  const value = Number(digits[0]);
  if (!(value > 0) || !Number.isFinite(value)) return null;
  if (value >= 2020 && value <= 2035 && YEAR_WORDS.test(text)) return null;
  return value;
}

/** A positive whole-yen amount from a number or price text, or null. */
export function parseYenAmount(value: unknown): number | null {
  if (value === null || value === undefined) return null;
  if (typeof value === 'number') return Number.isFinite(value) && value > 0 ? value : null;
  if (typeof value !== 'string' || value.trim() === '') return null;
  const text = value.normalize('NFKC');
  const amount = parse(text.replace(BRACKETED, ' ')) ?? parse(text);
  return amount !== null && Number.isFinite(amount) && amount > 0 ? amount : null;
}
