// The four layouts of the resource table in bases below 11.0.0 (read only; the base is written back in the current
// layout): each record converted through the current conversion with the differences of its layout (quotas in
// hundredths of an hour, no long label, colour, cost, memo or templates of its own), then the migrations they call:
// teachers' and rooms' logins and passwords made credentials, staff made from a room's responsible e-mails (below
// 10.0.0), the default letterheads and report templates once the tables they need are read. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "planning/stockage/NetTableZK_Ressource.h"

namespace korvo {

// A random password: the length of the web-publication setting, 8 when it is 0; characters drawn uniformly (the
// system's random source, rejection sampling) from an alphabet without the look-alike characters, each at most once
// while the length is below the alphabet's 51 characters.
std::string GenererMotDePasseAleatoire(TBaseXiZK* base);

// The fields from the owner to the responsible e-mails, common to the layouts below 10.0.0 (and, without the
// e-mails, to 10.x); `A` is the address form.
#define KORVO_CHAMPS_RESSOURCE_ANCIENNE(A)      \
  TypeDomaine DomaineModifie;                   \
  uint32_t IdentProprietaire = 0;               \
  uint32_t Genre = 0;                           \
  int32_t QuotiteService = 0;                   \
  int32_t QuotiteT1 = 0;                        \
  int32_t QuotiteT1MaxHebdo = 0;                \
  int32_t QuotiteT1MaxCycle = 0;                \
  int32_t QuotiteT2 = 0;                        \
  int32_t QuotiteT3 = 0;                        \
  int32_t NombreMoisDeTravail = 0;              \
  int32_t QuotiteMensuelle = 0;                 \
  uint32_t ModeCalculHS = 0;                    \
  uint32_t IdentCivilite = 0;                   \
  uint32_t IdentStatut = 0;                     \
  std::string MotDePasse;                       \
  std::string Prenom;                           \
  std::string Email;                            \
  std::string NomJF;                            \
  A Adresse;                                    \
  TypeNetTelephoneProfesseur Telephone;         \
  TypeNetInfoNaissanceProfesseur InfoNaissance; \
  uint32_t IdentCalendrier = 0;                 \
  bool LiensSelonEleves = false;                \
  uint32_t NombreSalles = 0;                    \
  uint32_t Protection = 0;                      \
  uint32_t IdentSite = 0;
#define KORVO_NOMS_RESSOURCE_ANCIENNE                                                                         \
  DomaineModifie, IdentProprietaire, Genre, QuotiteService, QuotiteT1, QuotiteT1MaxHebdo, QuotiteT1MaxCycle,  \
      QuotiteT2, QuotiteT3, NombreMoisDeTravail, QuotiteMensuelle, ModeCalculHS, IdentCivilite, IdentStatut,  \
      MotDePasse, Prenom, Email, NomJF, Adresse, Telephone, InfoNaissance, IdentCalendrier, LiensSelonEleves, \
      NombreSalles, Protection, IdentSite

struct TypeNetRessourceAvant_8_0_5 {
  uint32_t Ident = 0;
  std::string Identifiant;
  std::string IdentifiantCAS;
  std::string Nom;
  std::string Code;
  int32_t TauxOccupation = 0;
  uint32_t EffectifSaisi = 0;
  uint32_t EffectifCalcule = 0;
  bool EstPublie = false;
  bool HorsEnseignement = false;
  uint32_t MaxHeuresJour = 0;
  uint32_t MaxHeuresHebdo = 0;
  KORVO_CHAMPS_RESSOURCE_ANCIENNE(TypeNetAdresseAvant_8_0_5)
  std::string EmailResponsable;
  int32_t JoursParAnMaximum = 0;
  int32_t JoursParSemaineMaximum = 0;
  int32_t DemiJoursParSemaineMaximum = 0;
  bool AvecReceptionSMS = false;
  bool AccessibleALaReservation = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetRessourceAvant_8_0_5, (),
                      (Ident, Identifiant, IdentifiantCAS, Nom, Code, TauxOccupation, EffectifSaisi, EffectifCalcule,
                       EstPublie, HorsEnseignement, MaxHeuresJour, MaxHeuresHebdo, KORVO_NOMS_RESSOURCE_ANCIENNE,
                       EmailResponsable, JoursParAnMaximum, JoursParSemaineMaximum, DemiJoursParSemaineMaximum,
                       AvecReceptionSMS, AccessibleALaReservation))

struct TypeNetRessourceAvant_9_0_0 {
  uint32_t Ident = 0;
  std::string Identifiant;
  std::string IdentifiantCAS;
  std::string Nom;
  std::string Code;
  int32_t TauxOccupation = 0;
  uint32_t EffectifSaisi = 0;
  uint32_t EffectifCalcule = 0;
  bool EstPublie = false;
  bool HorsEnseignement = false;
  uint32_t MaxHeuresJour = 0;
  uint32_t MaxHeuresHebdo = 0;
  KORVO_CHAMPS_RESSOURCE_ANCIENNE(TypeNetAdresse)
  std::string EmailResponsable;
  int32_t JoursParAnMaximum = 0;
  int32_t JoursParSemaineMaximum = 0;
  int32_t DemiJoursParSemaineMaximum = 0;
  bool AvecReceptionSMS = false;
  bool AccessibleALaReservation = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetRessourceAvant_9_0_0, (),
                      (Ident, Identifiant, IdentifiantCAS, Nom, Code, TauxOccupation, EffectifSaisi, EffectifCalcule,
                       EstPublie, HorsEnseignement, MaxHeuresJour, MaxHeuresHebdo, KORVO_NOMS_RESSOURCE_ANCIENNE,
                       EmailResponsable, JoursParAnMaximum, JoursParSemaineMaximum, DemiJoursParSemaineMaximum,
                       AvecReceptionSMS, AccessibleALaReservation))

struct TypeNetRessourceAvant_10_0_0 {
  uint32_t Ident = 0;
  std::string IdentifiantConnexion;
  std::string Identifiant;
  std::string IdentifiantCAS;
  std::string Nom;
  std::string Code;
  int32_t TauxOccupation = 0;
  int32_t EffectifSaisi = 0;
  bool EstPublie = false;
  bool HorsEnseignement = false;
  int32_t MaxHeuresJour = 0;
  int32_t MaxHeuresHebdo = 0;
  KORVO_CHAMPS_RESSOURCE_ANCIENNE(TypeNetAdresse)
  std::string EmailResponsable;
  int32_t JoursParAnMaximum = 0;
  int32_t JoursParSemaineMaximum = 0;
  int32_t DemiJoursParSemaineMaximum = 0;
  bool AvecReceptionSMS = false;
  bool AvecReceptionEMAIL = false;
  bool AccessibleALaReservation = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetRessourceAvant_10_0_0, (),
                      (Ident, IdentifiantConnexion, Identifiant, IdentifiantCAS, Nom, Code, TauxOccupation,
                       EffectifSaisi, EstPublie, HorsEnseignement, MaxHeuresJour, MaxHeuresHebdo,
                       KORVO_NOMS_RESSOURCE_ANCIENNE, EmailResponsable, JoursParAnMaximum, JoursParSemaineMaximum,
                       DemiJoursParSemaineMaximum, AvecReceptionSMS, AvecReceptionEMAIL, AccessibleALaReservation))

struct TypeNetRessourceAvant_11_0_0 {
  uint32_t Ident = 0;
  std::string IdentifiantConnexion;
  std::string Identifiant;
  std::string IdentifiantCAS;
  std::string Nom;
  std::string Code;
  int32_t TauxOccupation = 0;
  int32_t EffectifSaisi = 0;
  bool EstPublie = false;
  bool HorsEnseignement = false;
  int32_t MaxHeuresJour = 0;
  int32_t MaxHeuresHebdo = 0;
  KORVO_CHAMPS_RESSOURCE_ANCIENNE(TypeNetAdresse)
  int32_t JoursParAnMaximum = 0;
  int32_t JoursParSemaineMaximum = 0;
  int32_t DemiJoursParSemaineMaximum = 0;
  bool AvecReceptionSMS = false;
  bool AvecReceptionEMAIL = false;
  bool AccessibleALaReservation = false;
  TColor Couleur = 0;
  uint32_t CoutHoraireDefaut = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRessourceAvant_11_0_0, (),
                      (Ident, IdentifiantConnexion, Identifiant, IdentifiantCAS, Nom, Code, TauxOccupation,
                       EffectifSaisi, EstPublie, HorsEnseignement, MaxHeuresJour, MaxHeuresHebdo,
                       KORVO_NOMS_RESSOURCE_ANCIENNE, JoursParAnMaximum, JoursParSemaineMaximum,
                       DemiJoursParSemaineMaximum, AvecReceptionSMS, AvecReceptionEMAIL, AccessibleALaReservation,
                       Couleur, CoutHoraireDefaut))

#undef KORVO_CHAMPS_RESSOURCE_ANCIENNE
#undef KORVO_NOMS_RESSOURCE_ANCIENNE

// A teacher's or a room's credential made once the resource is inserted: a teacher's login (the stored one, else his
// name; numbered until free) with his stored password, and a CAS credential when he had a CAS identifier; a room's
// login from its name with a random password. Passwords are hidden and sealed, never kept in clear.
class TActionPLAIdentifiantsRessourceAvant11_0_0 : public TActionPostLectureArticleZK {
 public:
  using TActionPostLectureArticleZK::TActionPostLectureArticleZK;
  void Init() override;
  void SetInfos(const std::string& identifiantConnexion, const std::string& identifiantCAS,
                const std::string& motDePasse);

 protected:
  [[nodiscard]] TRef<IResultat> Executer(uint32_t numeroArticle) override;

 private:
  TypeLoginChiffre FIdentifiantConnexion;
  TypeLoginChiffre FIdentifiantCAS;
  TypeMotDePasseChiffre FMotDePasse;
};

// The room's responsible e-mails ("a@x.fr ; b@y.fr"): each address links the room to the staff member named after
// it (the part before its at-sign, no first name), created with a credential when there is none.
class TActionPLACreationLogisticienDepuisEmailResponsableSalle : public TActionPostLectureArticleZK {
 public:
  using TActionPostLectureArticleZK::TActionPostLectureArticleZK;
  void Init() override;
  void SetInfos(const std::string& email);

 protected:
  [[nodiscard]] TRef<IResultat> Executer(uint32_t numeroArticle) override;

 private:
  std::string FEmail;
};

// An older layout, read through the current conversion.
template <class N>
class TNetRessourceAncienne : public TNetXiZKTypeAncien<TypeRessource, N> {
 public:
  using TNetXiZKTypeAncien<TypeRessource, N>::TNetXiZKTypeAncien;
  void SetActions(TActionPLAIdentifiantsRessourceAvant11_0_0* identifiants,
                  TActionPLACreationLogisticienDepuisEmailResponsableSalle* email) {
    FIdentifiants = identifiants;
    FEmail = email;
  }
  void InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) override;

 protected:
  void NetVersArticle(const N& net, TypeRessource& article, TRef<IResultat>& erreurs) override;

 private:
  TActionPLAIdentifiantsRessourceAvant11_0_0* FIdentifiants = nullptr;
  TActionPLACreationLogisticienDepuisEmailResponsableSalle* FEmail = nullptr;
};

class TNetRessourceAvant_8_0_5 : public TNetRessourceAncienne<TypeNetRessourceAvant_8_0_5> {
  KORVO_CLASSE(TNetRessourceAvant_8_0_5, TNetXi)
 public:
  using TNetRessourceAncienne::TNetRessourceAncienne;
};
class TNetRessourceAvant_9_0_0 : public TNetRessourceAncienne<TypeNetRessourceAvant_9_0_0> {
  KORVO_CLASSE(TNetRessourceAvant_9_0_0, TNetXi)
 public:
  using TNetRessourceAncienne::TNetRessourceAncienne;
};
class TNetRessourceAvant_10_0_0 : public TNetRessourceAncienne<TypeNetRessourceAvant_10_0_0> {
  KORVO_CLASSE(TNetRessourceAvant_10_0_0, TNetXi)
 public:
  using TNetRessourceAncienne::TNetRessourceAncienne;
};
class TNetRessourceAvant_11_0_0 : public TNetRessourceAncienne<TypeNetRessourceAvant_11_0_0> {
  KORVO_CLASSE(TNetRessourceAvant_11_0_0, TNetXi)
 public:
  using TNetRessourceAncienne::TNetRessourceAncienne;
};

// The adapter of an older layout for the base's version (nil from 11.0.0 on), with its actions.
TNetXi* InscrireRessourceAncienne(TNetBase* netBase, TBaseXiZK* baseXiZK);

}  // namespace korvo
