import { useEffect, useState } from 'preact/hooks';
import { subscribeMessages } from './catalogue';

/** Draws the calling component again whenever a message table arrives. */
export function useMessagesArrival(): void {
  const [, setArrivals] = useState(0);
  useEffect(() => subscribeMessages(() => setArrivals((n) => n + 1)), []);
}
