import { Component, type ComponentChildren, type ComponentType } from 'preact';
import { useEffect, useState } from 'preact/hooks';
import { reportRenderCrash } from '../diagnostics/incident';
import { isDesktopShell } from '../env/hostDetection';
import { coreMessage } from '../i18n/coreMessages';
import { getInterfaceLanguage } from '../i18n/interfaceLanguage';
import { isModuleLoadFailure } from '../diagnostics/moduleLoadFailure';

function ScreenError({ error, onRetry }: { error: unknown; onRetry: () => void }) {
  const lang = getInterfaceLanguage();
  const loadFailure = isModuleLoadFailure(error);
  // A reload can fetch a newer build's module in a browser. The desktop shell embeds its
  // modules, so there a failure is a fault: the retry fetches again without reloading.
  const retry = () => (loadFailure && !isDesktopShell() ? window.location.reload() : onRetry());
  return (
    <div class="tenvo-screen-error" role="alert">
      <p>{loadFailure ? coreMessage(lang, 'screenLoadFailed') : error instanceof Error ? error.message : String(error)}</p>
      <button type="button" onClick={retry}>
        {coreMessage(lang, 'screenRetry')}
      </button>
    </div>
  );
}

/** Keeps a screen's failure inside its own area. */
export class ScreenBoundary extends Component<{ name: string; children?: ComponentChildren }, { error: unknown }> {
  override state: { error: unknown } = { error: null };

  override componentDidCatch(error: unknown): void {
    console.error(`[shell] screen ${this.props.name} failed`, error);
    reportRenderCrash(error, this.props.name);
    this.setState({ error });
  }

  override render() {
    if (this.state.error) return <ScreenError error={this.state.error} onRetry={() => this.setState({ error: null })} />;
    return this.props.children;
  }
}

/**
 * A screen whose module is fetched the first time it is drawn; nothing is drawn in its place
 * until it arrives, and a failure stays inside its own error boundary.
 */
export function lazyScreen<P extends object>(name: string, load: () => Promise<{ default: ComponentType<P> }>): ComponentType<P> {
  let loaded: ComponentType<P> | null = null;
  let pending: Promise<ComponentType<P>> | null = null;
  const fetchModule = () =>
    (pending ??= load().then(
      (module) => (loaded = module.default),
      (error: unknown) => {
        pending = null;
        throw error;
      },
    ));

  function Loader(props: P) {
    const [screen, setScreen] = useState<{ Screen: ComponentType<P> } | null>(loaded ? { Screen: loaded } : null);
    const [failure, setFailure] = useState<{ error: unknown } | null>(null);
    const [attempt, setAttempt] = useState(0);
    useEffect(() => {
      if (screen) return;
      let live = true;
      fetchModule().then(
        (Screen) => live && setScreen({ Screen }),
        (error: unknown) => live && setFailure({ error }),
      );
      return () => {
        live = false;
      };
    }, [attempt]);
    if (failure) {
      return (
        <ScreenError
          error={failure.error}
          onRetry={() => {
            setFailure(null);
            setAttempt((n) => n + 1);
          }}
        />
      );
    }
    return screen ? <screen.Screen {...props} /> : null;
  }

  const Lazy = (props: P) => (
    <ScreenBoundary name={name}>
      <Loader {...props} />
    </ScreenBoundary>
  );
  Lazy.displayName = `lazy(${name})`;
  return Lazy;
}
