// The web client's account entries, each on the user the entry names (by his genre: a teacher, a student, an
// administrative user's copy of a user-base user, a staff member): THttpSaisieMotDePasse changes his password,
// THttpSaisieInfosPerso his e-mail, mobile number and notification consents, THttpSaisieIdentifiantCAS his single
// sign-on login. Every change goes through the planning services or the user base's IServiceUtilisateur. Passwords
// never reach a report or a journal. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "http/clientweb/SupHttpSaisie.h"

namespace korvo {

KORVO_RS(HttpSaisiesCompte, MotDePasseAncien, "Erreur xml MotDePasseAncien");
KORVO_RS(HttpSaisiesCompte, MotDePasseNouveau, "Erreur xml MotDePasseNouveau");
KORVO_RS(HttpSaisiesCompte, RessourceProfesseur, "Erreur ressource professeur");
KORVO_RS(HttpSaisiesCompte, RessourceEleve, "Erreur ressource eleve");
KORVO_RS(HttpSaisiesCompte, RessourceAdministratif, "Erreur ressource administratif");
KORVO_RS(HttpSaisiesCompte, RessourcePersonnel, "Erreur ressource personnel");
KORVO_RS(HttpSaisiesCompte, NoCopieUtilisateur, "Erreur no copie utilisateur");
KORVO_RS(HttpSaisiesCompte, SaisieEmail, "Erreur saisie email");

// The wrong old passwords of each user: after kMaxEchecs within kFenetre, his attempts are refused without a check
// for kFenetre (one journal line when the limit is reached). Kept in memory.
class TLimiteTentativesMotDePasse {
 public:
  using THorloge = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr int32_t kMaxEchecs = 5;
  static constexpr std::chrono::minutes kFenetre{15};

  explicit TLimiteTentativesMotDePasse(THorloge AHorloge = {});
  // Whether the user may be checked now.
  bool Autorise(int32_t AGenre, uint32_t ANumero);
  // A wrong old password; the article names the user in the journal line written at the limit.
  void Echec(int32_t AGenre, uint32_t ANumero, const std::string& AArticle);
  void Succes(int32_t AGenre, uint32_t ANumero);

 private:
  struct TEtat {
    std::vector<std::chrono::steady_clock::time_point> Echecs;
    std::chrono::steady_clock::time_point BloqueJusqua{};
  };
  THorloge FHorloge;
  std::map<std::pair<int32_t, uint32_t>, TEtat> FEtats;
};

// Kind 0: "MotDePasseAncien" must be the stored password (clear planning passwords compared exactly in constant
// time, a user-base verifier checked by Verifier), then "MotDePasseNouveau" is stored through the user's service.
// A mismatch or a refusal gives EErreurSaisieHttp without a message.
class THttpSaisieMotDePasse : public THttpSaisie {
  KORVO_CLASSE(THttpSaisieMotDePasse, THttpSaisie)
 public:
  THttpSaisieMotDePasse(TBaseXiZK* ABaseZK, TGestionnaireUtilitairesSaisieHttp* AUtilitaires, TXmlDonnee* AXmlDonnee,
                        TLimiteTentativesMotDePasse::THorloge AHorloge = {})
      : THttpSaisie(ABaseZK, AUtilitaires, AXmlDonnee), FLimite(std::move(AHorloge)) {}

 protected:
  void Traiter(TParametresHttpSaisie& AParametres) override;

 private:
  TLimiteTentativesMotDePasse FLimite;
};

// Kind 7: each element present ("Email", "IndicatifTel", "SMS", "AutoriseSMS", "AutoriseEmail", in that order)
// calls one operation of the user's service; a failed call is the critical "Erreur xml" with one journal line. An
// administrative user's failed e-mail change cancels the rest of the entry ("Erreur saisie email"), committed.
class THttpSaisieInfosPerso : public THttpSaisie {
  KORVO_CLASSE(THttpSaisieInfosPerso, THttpSaisie)
 public:
  using THttpSaisie::THttpSaisie;

 protected:
  void Traiter(TParametresHttpSaisie& AParametres) override;
};

// Kind 4: the text of "login" (empty without it) becomes the user's CAS identifier, by the entry's space (teachers,
// students, secretariat, staff; the other spaces change nothing). A refused change fails the entry
// (EErreurSaisieHttp) with one journal line.
class THttpSaisieIdentifiantCAS : public THttpSaisie {
  KORVO_CLASSE(THttpSaisieIdentifiantCAS, THttpSaisie)
 public:
  using THttpSaisie::THttpSaisie;

 protected:
  void Traiter(TParametresHttpSaisie& AParametres) override;
};

}  // namespace korvo
