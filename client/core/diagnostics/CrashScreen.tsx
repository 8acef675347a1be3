import { Component, Fragment, type ComponentChildren } from 'preact';
import { useState } from 'preact/hooks';
import { getInterfaceLanguage } from '../i18n/interfaceLanguage';
import { useMessagesArrival } from '../i18n/useMessages';
import { diagnosticsMessages } from './diagnosticsMessages';
import type { Guardian } from './guardian';
import './diagnostics.css';

interface CrashScreenProps {
  readonly error: unknown;
  readonly componentStack: string;
  readonly lang: string;
  readonly onReload: () => void;
  readonly onRepair: () => void;
}

function errorText(error: unknown): string {
  try {
    if (error instanceof Error) return `${error.name}: ${error.message}`;
    return String(error);
  } catch {
    return 'Error';
  }
}

export function CrashScreen({ error, componentStack, lang, onReload, onRepair }: CrashScreenProps) {
  // diagnosticsMessages answers Japanese for a language it does not know.
  useMessagesArrival();
  const m = diagnosticsMessages(lang);
  const [details, setDetails] = useState(false);
  return (
    <div class="tenvo-crash-screen" role="alert" data-testid="tenvo-crash-screen">
      <div class="tenvo-crash-screen__card">
        <h1>{m.crashTitle}</h1>
        <p class="tenvo-crash-screen__subtitle">{m.crashSubtitle}</p>
        <p>{m.crashBody}</p>
        <div class="tenvo-crash-screen__actions">
          <button type="button" class="tenvo-guardian-button is-primary" onClick={onReload}>
            {m.crashReload}
          </button>
          <button type="button" class="tenvo-guardian-button" onClick={onRepair}>
            {m.crashRepair}
          </button>
        </div>
        <div class="tenvo-crash-screen__details">
          <button type="button" class="tenvo-guardian-button" aria-expanded={details} onClick={() => setDetails((open) => !open)}>
            {m.developerDetails}
          </button>
          {details && (
            <div>
              <p>
                <strong>{m.developerDetails}</strong>: {errorText(error)}
              </p>
              {componentStack && <pre>{componentStack}</pre>}
            </div>
          )}
        </div>
      </div>
    </div>
  );
}

export interface AppErrorBoundaryProps {
  readonly guardian: Guardian;
  readonly children?: ComponentChildren;
  /** The interface language now; Japanese when unknown. */
  readonly lang?: () => string;
  readonly reload?: () => void;
}

interface BoundaryState {
  error: unknown;
  failed: boolean;
  componentStack: string;
  generation: number;
}

/** Catches rendering failures of the whole application and shows the crash screen instead. */
export class AppErrorBoundary extends Component<AppErrorBoundaryProps, BoundaryState> {
  override state: BoundaryState = { error: null, failed: false, componentStack: '', generation: 0 };

  static override getDerivedStateFromError(error: unknown): Partial<BoundaryState> {
    return { error, failed: true };
  }

  override componentDidCatch(error: unknown, info?: { componentStack?: string }): void {
    try {
      console.error('ErrorBoundary caught an uncaught error:', error);
      const { guardian } = this.props;
      const { isChunkError } = guardian.handleRenderCrash(error, 'ErrorBoundary');
      if (isChunkError) guardian.reloadForFreshBundle(false);
      const stack = typeof info?.componentStack === 'string' ? info.componentStack : '';
      this.setState({ error, failed: true, componentStack: stack });
    } catch {
      // the crash screen shows whatever happened here
    }
  }

  private readonly reload = () => {
    try {
      (this.props.reload ?? (() => window.location.reload()))();
    } catch {
      // nothing more to do than to stay on the crash screen
    }
  };

  private readonly repair = () => {
    try {
      this.props.guardian.repairLocalState();
    } catch {
      // the repair catches its own failures; render again regardless
    }
    this.setState((s) => ({ error: null, failed: false, componentStack: '', generation: s.generation + 1 }));
  };

  override render() {
    if (this.state.failed) {
      let lang = 'ja';
      try {
        lang = (this.props.lang ?? getInterfaceLanguage)();
      } catch {
        lang = 'ja';
      }
      return <CrashScreen error={this.state.error} componentStack={this.state.componentStack} lang={lang} onReload={this.reload} onRepair={this.repair} />;
    }
    // A new generation mounts the application afresh after a repair.
    return <Fragment key={this.state.generation}>{this.props.children}</Fragment>;
  }
}
