// Stand-ins for the two outside postal-code services, in their real answer shapes:
//   /svc/postalPrimary/api/search?zip=1000001   {status, message, results: [{address1, address2, address3, …}] | null}
//   /svc/postalSecondary/?zip=1000001           {code: 200, data: {pref, city, town, address, fullAddress}} | {code, message}
// Tests script each service's behaviour: GET /svc/<service>/__script?mode=ok|slow|hang|garbage|down|badPrefecture[&delay=ms]
// (or setPostalMode from the same process). "slow" answers after the delay (3000 ms by default),
// "hang" never answers, "garbage" answers text that is not JSON, "down" drops the connection,
// "badPrefecture" answers with a prefecture that is not one of the 47.
// Mounted in the stand-in server's request handler as: if (handlePostal(req, res, url)) return;

const ADDRESSES = new Map([
  ['1000001', ['東京都', '千代田区', '千代田', '13']],
  ['1000005', ['東京都', '千代田区', '丸の内', '13']],
  ['1500002', ['東京都', '渋谷区', '渋谷', '13']],
  ['1920083', ['東京都', '八王子市', '旭町', '13']],
  ['2310023', ['神奈川県', '横浜市中区', '山下町', '14']],
  ['2700034', ['千葉県', '松戸市', '新松戸', '12']],
  ['5300001', ['大阪府', '大阪市北区', '梅田', '27']],
  ['4600008', ['愛知県', '名古屋市中区', '栄', '23']],
  ['0600001', ['北海道', '札幌市中央区', '北一条西', '01']],
  ['9800811', ['宮城県', '仙台市青葉区', '一番町', '04']],
  ['8120011', ['福岡県', '福岡市博多区', '博多駅前', '40']],
  ['9000006', ['沖縄県', '那覇市', 'おもろまち', '47']],
  ['6008216', ['京都府', '京都市下京区', '東塩小路町（ABC）', '26']],
]);

const SERVICES = ['postalPrimary', 'postalSecondary'];
const modes = new Map(SERVICES.map((s) => [s, { mode: 'ok', delay: 3000 }]));
const pending = new Set();

/** Sets how a service behaves from now on; "ok" restores it. */
export function setPostalMode(service, mode, delay = 3000) {
  if (!modes.has(service)) throw new Error(`unknown postal service ${service}`);
  modes.set(service, { mode, delay });
}

/** Every service back to "ok"; requests left hanging are closed. */
export function resetPostal() {
  for (const s of SERVICES) modes.set(s, { mode: 'ok', delay: 3000 });
  for (const res of pending) res.destroy();
  pending.clear();
}

function send(res, status, body) {
  res.writeHead(status, {
    'content-type': 'application/json; charset=utf-8',
    'cache-control': 'no-store',
    'access-control-allow-origin': '*',
  });
  res.end(typeof body === 'string' ? body : JSON.stringify(body));
}

function primaryAnswer(zip, badPrefecture) {
  if (!/^\d{7}$/.test(zip)) return { message: 'パラメータ「郵便番号」の桁数が不正です。', results: null, status: 400 };
  const hit = ADDRESSES.get(zip);
  if (!hit) return { message: null, results: null, status: 200 };
  const [pref, city, town, prefcode] = hit;
  return {
    message: null,
    results: [{ address1: badPrefecture ? 'Tokio-to' : pref, address2: city, address3: town, kana1: '', kana2: '', kana3: '', prefcode, zipcode: zip }],
    status: 200,
  };
}

function secondaryAnswer(zip, badPrefecture) {
  if (!/^\d{7}$/.test(zip)) return { code: 400, message: 'zip must be 7 digits' };
  const hit = ADDRESSES.get(zip);
  if (!hit) return { code: 404, message: 'not found' };
  const [pref, city, town] = hit;
  const shown = badPrefecture ? '' : pref;
  return { code: 200, data: { pref: shown, city, town, address: `${city}${town}`, fullAddress: `${shown}${city}${town}` } };
}

/** Answers the postal stand-ins; false when the request is not for them. */
export function handlePostal(req, res, url) {
  const match = /^\/svc\/(postalPrimary|postalSecondary)(\/.*)?$/.exec(url.pathname);
  if (!match) return false;
  const service = match[1];
  const path = match[2] ?? '/';

  if (path === '/__script') {
    const mode = url.searchParams.get('mode') ?? 'ok';
    if (!['ok', 'slow', 'hang', 'garbage', 'down', 'badPrefecture'].includes(mode)) {
      send(res, 400, { error: `unknown mode ${mode}` });
      return true;
    }
    setPostalMode(service, mode, Number(url.searchParams.get('delay') ?? 3000) || 3000);
    send(res, 200, { service, mode });
    return true;
  }

  const isSearch = service === 'postalPrimary' ? path === '/api/search' : path === '/';
  if (req.method !== 'GET' || !isSearch) {
    send(res, 404, { error: 'not found' });
    return true;
  }

  const { mode, delay } = modes.get(service);
  const zip = (url.searchParams.get('zip') ?? '').trim();
  const answer = () => {
    pending.delete(res);
    if (mode === 'garbage') {
      res.writeHead(200, { 'content-type': 'application/json; charset=utf-8', 'access-control-allow-origin': '*' });
      res.end('<html>502 upstream</html>{"status":');
      return;
    }
    const bad = mode === 'badPrefecture';
    send(res, 200, service === 'postalPrimary' ? primaryAnswer(zip, bad) : secondaryAnswer(zip, bad));
  };

  if (mode === 'down') {
    req.socket.destroy();
  } else if (mode === 'hang') {
    pending.add(res);
  } else if (mode === 'slow') {
    pending.add(res);
    const timer = setTimeout(answer, delay);
    res.on('close', () => clearTimeout(timer));
  } else {
    answer();
  }
  return true;
}
