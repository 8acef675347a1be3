// The action dock and the trip recorder: record the driven path from the position watch, pause,
// stop, name and save it; list saved trips to show or share them.
import { useEffect, useRef, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { isInJapan, type LatLng } from './geo';
import { filterPosition, type FilterState } from './positionFilter';
import type { MapStore } from './mapStore';
import { mapMessages as messages } from './messages';
import { defaultTripTitle, emptyRecording, finishTrip, recordFix, tripPath, type MapTrip, type Recording } from './trips';

export const GPS_ERROR_EVENT = 'tenvo:gps-error';

export interface TripShare {
  readonly points: LatLng[];
  readonly title: string;
  readonly meters: number;
  readonly seconds: number;
  readonly clip: boolean;
}

interface Props {
  readonly lang: InterfaceLanguage;
  readonly userId: string | null;
  readonly store: MapStore | null;
  readonly home: LatLng | null;
  readonly onPath: (points: LatLng[]) => void;
  readonly onPosition: (point: LatLng | null) => void;
  readonly onShare: (trip: TripShare) => void;
  readonly onShareView: () => void;
  readonly onWhereTo: () => void;
  readonly onRecordingStateChange?: (state: 'idle' | 'recording' | 'paused') => void;
}

type Phase = 'idle' | 'recording' | 'paused' | 'saving';

const asShare = (trip: MapTrip): TripShare => ({ points: tripPath(trip), title: trip.title, meters: trip.distanceMeters, seconds: trip.durationSec, clip: trip.privacyClipped });

export function TripRecorder({ lang, userId, store, onPath, onPosition, onShare, onShareView, onWhereTo, onRecordingStateChange }: Props) {
  const text = (key: Parameters<typeof messages.text>[1], values?: Record<string, string | number>) => messages.text(lang, key, values);
  const [phase, setPhase] = useState<Phase>('idle');
  const [recording, setRecording] = useState<Recording>(emptyRecording);
  const [title, setTitle] = useState('');
  const [trips, setTrips] = useState<MapTrip[] | null>(null);
  const [gpsError, setGpsError] = useState<string | null>(null);
  const startedAt = useRef(0);
  const watch = useRef<number | null>(null);
  const filter = useRef<FilterState | null>(null);
  const phaseRef = useRef(phase);
  phaseRef.current = phase;

  const stopWatch = () => {
    if (watch.current !== null) navigator.geolocation?.clearWatch(watch.current);
    watch.current = null;
  };
  useEffect(() => stopWatch, []);
  useEffect(() => onRecordingStateChange?.(phase === 'recording' || phase === 'paused' ? phase : 'idle'), [phase]);

  const startWatch = () => {
    if (!navigator.geolocation) {
      setGpsError(text('gpsOff'));
      return;
    }
    watch.current = navigator.geolocation.watchPosition(
      (position) => {
        const fix = { lat: position.coords.latitude, lng: position.coords.longitude, accuracy: position.coords.accuracy, speed: position.coords.speed, timestamp: position.timestamp };
        // The dot shows the smoothed position; positions outside Japan are not shown.
        if (isInJapan(fix.lat, fix.lng)) {
          const filtered = filterPosition(filter.current, fix);
          filter.current = filtered.state;
          onPosition({ lat: filtered.position.lat, lng: filtered.position.lng });
        }
        if (phaseRef.current !== 'recording') return;
        setRecording((current) => {
          const next = recordFix(current, fix);
          if (next.fixes !== current.fixes) onPath(next.fixes.map((f) => ({ lat: f.lat, lng: f.lng })));
          return next;
        });
      },
      (error) => {
        const permissionDenied = error.code === 1;
        setGpsError(text(permissionDenied ? 'gpsOff' : 'gpsUnavailable'));
        window.dispatchEvent(new CustomEvent(GPS_ERROR_EVENT, { detail: { source: 'TenvoMap', code: error.code, permissionDenied, message: error.message } }));
      },
      { enableHighAccuracy: true, maximumAge: 1000, timeout: 8000 },
    );
  };

  const start = () => {
    setRecording(emptyRecording());
    setGpsError(null);
    startedAt.current = Date.now();
    onPath([]);
    setPhase('recording');
    startWatch();
  };

  const stop = () => {
    stopWatch();
    setTitle(defaultTripTitle('', '', startedAt.current, lang, text('myTrip')));
    setPhase('saving');
  };

  const save = async () => {
    if (!store) return;
    const trip = finishTrip({ id: Date.now().toString(36), userId, recording, startedAt: startedAt.current, now: Date.now(), title });
    await store.saveTrip(trip);
    setPhase('idle');
    onPath(tripPath(trip));
    setTrips(null);
  };

  const discard = () => {
    setPhase('idle');
    setRecording(emptyRecording());
    onPath([]);
  };

  const km = (recording.distanceMeters / 1000).toFixed(2);
  return (
    <>
      {(phase === 'recording' || phase === 'paused') && (
        <div class="tenvo-trip-hud" role="status">
          <span class="tenvo-trip-hud__state">{text(phase === 'recording' ? 'recordingState' : 'pausedState', { km })}</span>
          <button type="button" onClick={() => setPhase(phase === 'recording' ? 'paused' : 'recording')}>
            {text(phase === 'recording' ? 'pauseTrip' : 'resumeTrip')}
          </button>
          <button type="button" class="tenvo-trip-stop" onClick={stop}>
            {text('stopTrip')}
          </button>
        </div>
      )}
      {gpsError && (
        <div class="tenvo-map-toast" role="alert" onClick={() => setGpsError(null)}>
          {gpsError}
        </div>
      )}
      {phase === 'saving' && (
        <section class="tenvo-trip-save-sheet" aria-label={text('saveTripTitle')}>
          <h3>{text('saveTripTitle')}</h3>
          <p>{text('tripSummary', { km: (recording.distanceMeters / 1000).toFixed(1), min: Math.round((Date.now() - startedAt.current) / 60000) })}</p>
          <label>
            {text('tripTitle')}
            <input class="tenvo-trip-title" value={title} maxLength={120} onInput={(e) => setTitle((e.target as HTMLInputElement).value)} />
          </label>
          <div class="tenvo-trip-save-actions">
            <button type="button" class="tenvo-trip-save" disabled={!store} onClick={() => void save()}>
              {text('saveTrip')}
            </button>
            <button type="button" onClick={discard}>
              {text('discardTrip')}
            </button>
          </div>
        </section>
      )}
      {trips && (
        <section class="tenvo-my-trips-sheet" aria-label={text('myTrips')}>
          <div class="tenvo-map-sheet-head">
            <h3>{text('myTrips')}</h3>
            <button type="button" aria-label={text('close')} onClick={() => setTrips(null)}>
              ✕
            </button>
          </div>
          {trips.length === 0 && <p>{text('noTrips')}</p>}
          <ul>
            {trips.map((trip) => (
              <li key={trip.id} data-trip-id={trip.id}>
                <button type="button" class="tenvo-trip-show" onClick={() => onPath(tripPath(trip))}>
                  <span>{trip.title}</span>
                  <small>{text('tripSummary', { km: (trip.distanceMeters / 1000).toFixed(1), min: Math.round(trip.durationSec / 60) })}</small>
                </button>
                <button type="button" class="tenvo-trip-share" onClick={() => onShare(asShare(trip))}>
                  {text('share')}
                </button>
              </li>
            ))}
          </ul>
        </section>
      )}
      <nav class="tenvo-simple-action-dock" aria-label={text('actions')}>
        <button type="button" onClick={onWhereTo}>
          {text('whereTo')}
        </button>
        <button type="button" class="tenvo-record-trip" disabled={phase !== 'idle'} onClick={start}>
          {text('recordTrip')}
        </button>
        <button type="button" class="tenvo-my-trips" onClick={() => setTrips(store ? store.listTrips(userId) : [])}>
          {text('myTrips')}
        </button>
        <button type="button" class="tenvo-share-view" onClick={onShareView}>
          {text('share')}
        </button>
      </nav>
    </>
  );
}
