// TTraitementRequeteConsultationJournalHttp: "log.html", the journal tool for the administrator at the server
// itself (127.0.0.1 only): the list of the console's journals, switching the administrable ones on and off, the
// files of a journal, one file sent as it is, one file erased. Parameters: "n" journal, "a" action ("activer",
// "desactiver", "effacer"), "d" date of a file ("yyyy-mm-dd" or "yyyy-mm"). Main thread only.
#pragma once

#include <functional>
#include <string>

#include "http/I_JournalHttp.h"
#include "http/ListeJournauxHttp.h"
#include "http/TraitementRequeteHttp.h"

namespace korvo {

class TTraitementRequeteConsultationJournalHttp : public TTraitementRequeteHttp {
  KORVO_CLASSE(TTraitementRequeteConsultationJournalHttp, TTraitementRequeteHttp)
 public:
  // The anti-forgery token of the action links: the text added to each of them ("&jeton=..." already URL-encoded;
  // empty: none) and the check of a request carrying an action (true: accepted).
  using TParametreJeton = std::function<std::string(IConnexionHttp*)>;
  using TVerificationJeton = std::function<bool(IConnexionHttp*)>;

  // AListeJournauxHttp is borrowed. Only 127.0.0.1 (and ::1) is served.
  explicit TTraitementRequeteConsultationJournalHttp(TListeJournauxHttp* AListeJournauxHttp);

  void ComposerReponse(IConnexionHttp* aConnexion) override;

  void DefinirJeton(TParametreJeton aParametre, TVerificationJeton aVerification) {
    FParametreJeton = std::move(aParametre);
    FVerificationJeton = std::move(aVerification);
  }
  // True when the request may run its action; the hook's answer, true without one. Refused: 403, nothing done.
  virtual bool VerifierJeton(IConnexionHttp* aConnexion);
  // The text added to the action links.
  virtual std::string ParametreJeton(IConnexionHttp* aConnexion);

  const std::string& NomCourant() const { return FNomCourant; }

 protected:
  // The file of date d of the current journal: empty when there is no such journal, when d is not a date or when
  // the file does not resolve to a regular file of the journal's own folder.
  virtual std::string CheminFichier(IConnexionHttp* aConnexion);
  virtual std::string TypeMime(IConnexionHttp* aConnexion);
  // Journals change all the time: never 304.
  virtual bool EstModifieDepuis(IConnexionHttp* /*aConnexion*/) { return true; }
  // The file unchanged, charset UTF-8, no caching; 404 when there is none.
  void EnvoyerFichier(IConnexionHttp* aConnexion);

 private:
  TListeJournauxHttp* FListeJournauxHttp;
  std::string FNomCourant;
  TParametreJeton FParametreJeton;
  TVerificationJeton FVerificationJeton;
};

}  // namespace korvo
