#include "Librairies/DialoguesKorvo/ApplicationQt.h"

#include <poll.h>
#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTimerEvent>
#include <QtWidgets/QApplication>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <map>

#include "Librairies/DialoguesKorvo/CurseursKorvo.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "platform/BoucleEvenements.h"
#include "platform/JournalSysteme.h"

namespace korvo {

namespace asio = boost::asio;
using plateforme::TBoucleEvenements;

void JournaliserExceptionEvenement(const std::exception* AException) {
  try {
    if (dynamic_cast<const EAbort*>(AException)) return;
    std::string texte = "Exception";
    if (const auto* e = dynamic_cast<const Exception*>(AException))
      texte = std::string(e->NomClasse()) + " : " + e->Message();
    else if (AException)
      texte += std::string(" : ") + AException->what();
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Erreur, texte);
  } catch (const std::exception&) {
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Erreur, "Exception");
  }
}

namespace {

// Runs one delivery of an event; what it raises is journalled, never passed on to Qt.
template <typename F>
void SansException(F&& livrer) {
  try {
    livrer();
  } catch (const std::exception& e) {
    JournaliserExceptionEvenement(&e);
  } catch (...) {
    JournaliserExceptionEvenement(nullptr);
  }
}

// Qt's notifications and timers as handlers of the main loop's io_context.
class TDispatcheurKorvo final : public QAbstractEventDispatcher {
 public:
  TDispatcheurKorvo()
      : FBoucle(TBoucleEvenements::Principale()),
        FIdReinitialisation(FBoucle.AvantReinitialisation([this] { Detacher(); })) {}

  ~TDispatcheurKorvo() override {
    FBoucle.RetirerAvantReinitialisation(FIdReinitialisation);
    Detacher();
  }

  bool processEvents(QEventLoop::ProcessEventsFlags flags) override {
    FInterrompu.store(false);
    emit awake();
    QCoreApplication::sendPostedEvents();
    bool traite = TraiterPrets();
    if (!traite && !FInterrompu.load() && (flags & QEventLoop::WaitForMoreEvents)) {
      // Both queues are empty: the idle handler, then a wait for the next message (a wake-up is one).
      bool fini = true;
      SansException([&] { fini = FBoucle.Inactivite(); });
      if (fini && !FInterrompu.load() && !FBoucle.Terminee()) {
        emit aboutToBlock();
        SansException([&] { FBoucle.Contexte().run_one(); });
        emit awake();
        TraiterPrets();
      }
      traite = true;
    }
    QCoreApplication::sendPostedEvents();
    // A terminated main loop ends every running Qt loop once (QDialog::exec included).
    const bool terminee = FBoucle.Terminee();
    if (terminee && !FSortieFaite) QCoreApplication::exit(0);
    FSortieFaite = terminee;
    return traite;
  }

  void registerSocketNotifier(QSocketNotifier* notifier) override {
    const int fd = static_cast<int>(notifier->socket());
    auto it = FDescripteurs.find(fd);
    if (it == FDescripteurs.end()) {
      // A descriptor the loop's reactor cannot watch (already watched by another owner, or not pollable): the
      // notifier stays silent and the journal says why; nothing is raised into Qt.
      std::shared_ptr<TDescripteur> nouveau;
      SansException([&] { nouveau = std::make_shared<TDescripteur>(FBoucle.Contexte(), fd); });
      if (!nouveau) return;
      it = FDescripteurs.emplace(fd, std::move(nouveau)).first;
    }
    it->second->Notifieurs[Index(notifier->type())] = notifier;
    Armer(it->second, notifier->type());
  }

  void unregisterSocketNotifier(QSocketNotifier* notifier) override {
    const int fd = static_cast<int>(notifier->socket());
    auto it = FDescripteurs.find(fd);
    if (it == FDescripteurs.end()) return;
    TDescripteur& d = *it->second;
    if (d.Notifieurs[Index(notifier->type())] == notifier) d.Notifieurs[Index(notifier->type())] = nullptr;
    for (QSocketNotifier* reste : d.Notifieurs)
      if (reste) return;
    Liberer(d);
    FDescripteurs.erase(it);
  }

  void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override {
    auto minuterie = std::make_shared<TMinuterie>(FBoucle.Contexte());
    minuterie->Objet = object;
    minuterie->Intervalle = std::chrono::milliseconds(interval < 0 ? 0 : interval);
    minuterie->Type = timerType;
    minuterie->Echeance = std::chrono::steady_clock::now() + minuterie->Intervalle;
    FMinuteries[timerId] = minuterie;
    Armer(timerId, minuterie);
  }

  bool unregisterTimer(int timerId) override {
    auto it = FMinuteries.find(timerId);
    if (it == FMinuteries.end()) return false;
    it->second->Timer.cancel();
    FMinuteries.erase(it);
    return true;
  }

  bool unregisterTimers(QObject* object) override {
    bool trouve = false;
    for (auto it = FMinuteries.begin(); it != FMinuteries.end();) {
      if (it->second->Objet == object) {
        it->second->Timer.cancel();
        it = FMinuteries.erase(it);
        trouve = true;
      } else {
        ++it;
      }
    }
    return trouve;
  }

  QList<TimerInfo> registeredTimers(QObject* object) const override {
    QList<TimerInfo> liste;
    for (const auto& [id, m] : FMinuteries)
      if (m->Objet == object) liste.append(TimerInfo(id, static_cast<int>(m->Intervalle.count()), m->Type));
    return liste;
  }

  int remainingTime(int timerId) override {
    auto it = FMinuteries.find(timerId);
    if (it == FMinuteries.end()) return -1;
    const auto reste =
        std::chrono::duration_cast<std::chrono::milliseconds>(it->second->Echeance - std::chrono::steady_clock::now());
    return reste.count() < 0 ? 0 : static_cast<int>(reste.count());
  }

  // Any thread: a message of the main loop that sends Qt's posted events (one at a time in the queue).
  void wakeUp() override {
    if (FReveilPoste.exchange(true)) return;
    FBoucle.Poster([this] {
      FReveilPoste.store(false);
      QCoreApplication::sendPostedEvents();
    });
  }

  void interrupt() override {
    FInterrompu.store(true);
    FBoucle.Reveiller();
  }

 private:
  struct TMinuterie {
    explicit TMinuterie(asio::io_context& contexte) : Timer(contexte) {}
    asio::steady_timer Timer;
    QObject* Objet = nullptr;
    std::chrono::milliseconds Intervalle{};
    Qt::TimerType Type = Qt::CoarseTimer;
    std::chrono::steady_clock::time_point Echeance;
    // The timer's event is being delivered: a nested loop does not deliver it again meanwhile.
    bool EnCours = false;
  };

  struct TDescripteur {
    TDescripteur(asio::io_context& contexte, int fd) : Flux(contexte, fd) {}
    asio::posix::stream_descriptor Flux;
    QSocketNotifier* Notifieurs[3] = {nullptr, nullptr, nullptr};
    bool EnAttente[3] = {false, false, false};
  };

  static size_t Index(QSocketNotifier::Type type) {
    return type == QSocketNotifier::Read ? 0 : type == QSocketNotifier::Write ? 1 : 2;
  }

  // The timers and watches on the loop's context go before it does (the loop is reset at the program's end, before
  // the application object is freed); Qt's later registrations go to the new context.
  void Detacher() {
    for (auto& [id, minuterie] : FMinuteries) minuterie->Timer.cancel();
    for (auto& [fd, descripteur] : FDescripteurs) Liberer(*descripteur);
    FMinuteries.clear();
    FDescripteurs.clear();
  }

  // The descriptor stays open: its notifier's owner closes it.
  static void Liberer(TDescripteur& d) {
    boost::system::error_code ignoree;
    d.Flux.cancel(ignoree);
    d.Flux.release();
  }

  // Runs the handlers that are ready, each journalled when it raises; true when one ran. At most a bounded number
  // per call, so that a zero-interval timer does not hold the loop.
  bool TraiterPrets() {
    bool traite = false;
    for (int n = 0; n < 256; ++n) {
      bool unTraite = false;
      SansException([&] { unTraite = FBoucle.Contexte().poll_one() > 0; });
      if (!unTraite || FInterrompu.load()) break;
      traite = true;
    }
    return traite;
  }

  void Armer(int id, const std::shared_ptr<TMinuterie>& m) {
    m->Timer.expires_at(m->Echeance);
    std::weak_ptr<TMinuterie> faible = m;
    m->Timer.async_wait([this, id, faible](const boost::system::error_code& erreur) {
      auto minuterie = faible.lock();
      if (erreur || !minuterie) return;
      // Next expiry before the delivery, so that the event may stop the timer; late timers are not caught up.
      const auto maintenant = std::chrono::steady_clock::now();
      minuterie->Echeance += minuterie->Intervalle;
      if (minuterie->Echeance < maintenant) minuterie->Echeance = maintenant + minuterie->Intervalle;
      Armer(id, minuterie);
      if (minuterie->EnCours) return;
      minuterie->EnCours = true;
      QTimerEvent evenement(id);
      SansException([&] { QCoreApplication::sendEvent(minuterie->Objet, &evenement); });
      minuterie->EnCours = false;
    });
  }

  // Qt's notifiers are level-triggered: a descriptor already ready is delivered at once.
  void Armer(const std::shared_ptr<TDescripteur>& d, QSocketNotifier::Type type) {
    const size_t i = Index(type);
    if (d->EnAttente[i]) return;
    d->EnAttente[i] = true;
    std::weak_ptr<TDescripteur> faible = d;
    auto livrer = [this, faible, i, type](const boost::system::error_code& erreur) {
      auto descripteur = faible.lock();
      if (!descripteur) return;
      descripteur->EnAttente[i] = false;
      if (erreur) return;
      QSocketNotifier* notifieur = descripteur->Notifieurs[i];
      if (!notifieur) return;
      QEvent evenement(QEvent::SockAct);
      SansException([&] { QCoreApplication::sendEvent(notifieur, &evenement); });
      // Still registered after the delivery: wait again.
      if (descripteur->Notifieurs[i]) Armer(descripteur, type);
    };
    pollfd p{d->Flux.native_handle(), static_cast<short>(i == 0 ? POLLIN : i == 1 ? POLLOUT : POLLPRI), 0};
    if (::poll(&p, 1, 0) > 0) {
      asio::post(FBoucle.Contexte(), [livrer] { livrer(boost::system::error_code()); });
      return;
    }
    const auto attente = i == 0   ? asio::posix::descriptor_base::wait_read
                         : i == 1 ? asio::posix::descriptor_base::wait_write
                                  : asio::posix::descriptor_base::wait_error;
    d->Flux.async_wait(attente, livrer);
  }

  TBoucleEvenements& FBoucle;
  const int FIdReinitialisation;
  std::map<int, std::shared_ptr<TMinuterie>> FMinuteries;
  std::map<int, std::shared_ptr<TDescripteur>> FDescripteurs;
  std::atomic<bool> FReveilPoste{false};
  std::atomic<bool> FInterrompu{false};
  bool FSortieFaite = false;
};

// Event handlers' exceptions stop here.
class TApplicationQtKorvo final : public QApplication {
 public:
  TApplicationQtKorvo(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* destinataire, QEvent* evenement) override {
    try {
      return QApplication::notify(destinataire, evenement);
    } catch (const std::exception& e) {
      JournaliserExceptionEvenement(&e);
    } catch (...) {
      JournaliserExceptionEvenement(nullptr);
    }
    return false;
  }
};

}  // namespace

std::unique_ptr<QApplication> CreerApplicationQt(int& argc, char** argv) {
  QCoreApplication::setEventDispatcher(new TDispatcheurKorvo);
  auto application = std::make_unique<TApplicationQtKorvo>(argc, argv);
  // The application's initialisation: the pictures, then the cursor table.
  InitialiserRessourcesGraphiques();
  EnregistrerCurseursKorvo();
  return application;
}

bool DispatcheurKorvoInstalle() {
  return dynamic_cast<TDispatcheurKorvo*>(QAbstractEventDispatcher::instance()) != nullptr;
}

}  // namespace korvo
