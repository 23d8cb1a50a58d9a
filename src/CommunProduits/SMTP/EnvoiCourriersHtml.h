// TEnvoiCourriersHtml: a batch of HTML mails sent over one SMTP session, counted in a TResultatEnvoiCourriersHtml
// (sent, rejected, the rejected recipients), a copy of each sent mail optionally sent to the copies' address.
// Mails are written on the main thread; with a waiter the client sends them on its worker while the main loop
// keeps running, and the progress is advanced on the main thread. Main thread only, but Interrompre, which may be
// called from any handler the main loop runs during the send.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/SMTP/ClientSmtp.h"
#include "CommunProduits/SMTP/CourrierHtml.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Fichiers/IProgression.h"
#include "serialisation/Resultat.h"

namespace korvo {

KORVO_RS(EnvoiCourriersHtml, Reentrance, "Erreur interne (réentrance)");
KORVO_RS(EnvoiCourriersHtml, AucunCourrier, "Il n'y a aucun courrier électronique à envoyer.");
KORVO_RS(EnvoiCourriersHtml, AucunEnvoye, "Aucun courrier électronique n'a été envoyé");
KORVO_RS(EnvoiCourriersHtml, UnEnvoye, "Le courrier électronique a été envoyé avec succès.");
KORVO_RS(EnvoiCourriersHtml, TousEnvoyes, "Les %d courriers électroniques ont été envoyés avec succès.");
KORVO_RS(EnvoiCourriersHtml, UnNonEnvoye, "Le courrier électronique n'a pas pu être envoyé.");
KORVO_RS(EnvoiCourriersHtml, AucunSurEnvoye, "Aucun courrier électronique sur %d n'a pu être envoyé.");
KORVO_RS(EnvoiCourriersHtml, UnSurEnvoye, "Un courrier électronique sur %d a été envoyé avec succès.");
KORVO_RS(EnvoiCourriersHtml, PlusieursSurEnvoyes, "%0:d courriers électroniques sur %1:d ont été envoyés avec succès.");
KORVO_RS(EnvoiCourriersHtml, UnSurNonEnvoye, "Un courrier électronique sur %d n'a pas pu être envoyé.");
KORVO_RS(EnvoiCourriersHtml, PlusieursSurNonEnvoyes,
         "%0:d courriers électroniques sur %1:d n'ont pas pu être envoyés.");
KORVO_RS(EnvoiCourriersHtml, DestinataireConcerne, "Le destinataire concerné est %s.");
KORVO_RS(EnvoiCourriersHtml, DestinatairesConcernes, "Les destinataires concernés sont :");
KORVO_RS(EnvoiCourriersHtml, CopieNonEnvoyee, "Envoi de la copie d'un courrier électronique");

class TResultatEnvoiCourriersHtml : public TResultat {
  KORVO_SERIALISABLE(TResultatEnvoiCourriersHtml, TResultat)
 public:
  TResultatEnvoiCourriersHtml() = default;

  // The sentences of the counts and of the rejected recipients.
  std::string GetTexte() override;
  // A failure when a mail was rejected.
  bool EstErreur() override { return FNombreRejetes > 0; }

  int32_t NombreEnvoyes() const { return FNombreEnvoyes; }
  int32_t NombreRejetes() const { return FNombreRejetes; }
  const std::set<std::string>& DestinatairesRejetes() const { return FDestinatairesRejetes; }
  void CompterEnvoye() { ++FNombreEnvoyes; }
  void CompterRejete(const std::vector<std::string>& ADestinataires);

 private:
  int32_t FNombreEnvoyes = 0;
  int32_t FNombreRejetes = 0;
  std::set<std::string> FDestinatairesRejetes;
};

class TEnvoiCourriersHtml : public TObjet {
  KORVO_CLASSE(TEnvoiCourriersHtml, TObjet)
 public:
  // The creation time names the boundaries and identifiers; the machine's DNS name ends the identifiers (its
  // failure propagates).
  TEnvoiCourriersHtml(std::string_view ANomGeneriqueProduit, std::string_view ANomProduitEtVersion);
  ~TEnvoiCourriersHtml() override;
  TEnvoiCourriersHtml(const TEnvoiCourriersHtml&) = delete;
  TEnvoiCourriersHtml& operator=(const TEnvoiCourriersHtml&) = delete;

  // A new mail of the class (a TCourrierHtml or a class derived from it) owned by the batch: boundary
  // "NouvelleSection" + creation time + its rank, identifier creation time + rank + ".<product>@<host>".
  template <class T = TCourrierHtml>
  T* AjouterCourrier() {
    auto courrier = std::make_unique<T>(SeparateurSuivant());
    T* r = courrier.get();
    Preparer(*r);
    FCourriers.push_back(std::move(courrier));
    return r;
  }
  TCourrierHtml* NouveauCourrierHtml() { return AjouterCourrier<TCourrierHtml>(); }
  TCourrierHtml* CourrierHtml(size_t AIndice) const { return FCourriers.at(AIndice).get(); }
  size_t NombreCourriersHtml() const { return FCourriers.size(); }
  const std::string& PartieVariable() const { return FPartieVariable; }

  // Advanced by one after each mail, its maximum the number of mails less one; may be nil.
  void SetProgression(TRef<IProgression> AProgression) { FProgression = std::move(AProgression); }
  const TRef<IProgression>& Progression() const { return FProgression; }

  // Sends the whole batch over one session, then empties it. Per-mail failures are counted in the result; a
  // session failure (connection, TLS, authentication, interruption) answers an error with the counts gathered
  // so far as its child. Raises only on re-entrance.
  [[nodiscard]] TRef<IResultat> EnvoyerTout(const TypeParametresSmtp& AParametres,
                                            TRef<IAttenteRetourAsynchrone> AAttente, TCustomTraceur* ATraceur);
  // With the workstation's settings (ObtenirParametresSmtp, which raises EAbort when they stay incomplete) and a
  // new waiter, without trace.
  [[nodiscard]] TRef<IResultat> EnvoyerTout();
  // One plain-text message as an HTML mail; true when it went through.
  static bool EnvoyerUnEMailIsole(std::string_view ANomGeneriqueProduit, std::string_view ANomProduitEtVersion,
                                  std::string_view ADestinataire, std::string_view AObjet, std::string_view ACorps,
                                  const TypeParametresSmtp& AParametres, TRef<IAttenteRetourAsynchrone> AAttente,
                                  TCustomTraceur* ATraceur);
  // Interrupts the running send, if any.
  void Interrompre();

 private:
  std::string SeparateurSuivant() const;
  void Preparer(TCourrierHtml& ACourrier) const;
  void EnvoyerCourriers(TClientSmtp& AClient, const TypeParametresSmtp& AParametres,
                        TResultatEnvoiCourriersHtml& AResultat);

  std::vector<std::unique_ptr<TCourrierHtml>> FCourriers;
  std::string FPartieVariable;
  std::string FNomMailer;
  std::string FSuffixeMessageId;
  TClientSmtp* FClientSmtp = nullptr;
  TRef<IProgression> FProgression;
};

}  // namespace korvo
