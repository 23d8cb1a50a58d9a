// The stored students ("ELEVE"; four layouts, the logins and passwords of bases below 11.0.0 moved into
// credentials once each student is inserted), their absences (".ABE", from 8.0.0; below 10.0.0 without reason,
// which is chosen from the settled flag), the absence reasons ("MOTIFABSENCE", from 10.0.0) with their default
// rows, roll calls ("APPEL") and the photo section of bases from 10.0.0 below 11.0.0 ("PHO", read only: each photo
// given to its student). Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/stockage/NetTableZK_Personnel.h"
#include "planning/stockage/NetXiZK.h"
#include "planning/stockage/Type_NetAdresse.h"

namespace korvo {

KORVO_RS(NetTableZK_Eleve, AbsenceHorsGrille, "Absence hors grille");
KORVO_RS(NetTableZK_Eleve, Feminin, "Feminin");
KORVO_RS(NetTableZK_Eleve, Masculin, "Masculin");
KORVO_RS(NetTableZK_Eleve, Photos, "Photos");
KORVO_RS(NetTableZK_Eleve, MotifNonEncoreConnu, "Motif non encore connu");
KORVO_RS(NetTableZK_Eleve, ExclusionTemporaire, "Exclusion temporaire");
KORVO_RS(NetTableZK_Eleve, MaladieAvecCertificat, "Maladie avec certificat");
KORVO_RS(NetTableZK_Eleve, MaladieSansCertificat, "Maladie sans certificat");
KORVO_RS(NetTableZK_Eleve, ProblemeDeTransport, "Problème de transport");
KORVO_RS(NetTableZK_Eleve, RaisonFamiliale, "Raison familiale");
KORVO_RS(NetTableZK_Eleve, RDVMedicalExterieur, "RDV médical extérieur");
KORVO_RS(NetTableZK_Eleve, RDVAdministratif, "RDV administratif");
KORVO_RS(NetTableZK_Eleve, SansExcuses, "Sans excuses");

struct TypeNetInfoNaissance {
  TDateTime Date;
  uint32_t IdentLieu = 0;
  uint32_t IdentPays = 0;
  bool Sexe = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetInfoNaissance, (), (Date, IdentLieu, IdentPays, Sexe))

struct TypeNetInfoAnnee {
  bool Redoublant = false;
  std::string Cursus;
  uint32_t IdentModaliteAdmission = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetInfoAnnee, (), (Redoublant, Cursus, IdentModaliteAdmission))

using TypeNetTelephoneEleve = TypeNetTelephoneProfesseur;

// 113 bytes with empty texts (the address 32).
struct TypeNetEleve {
  uint32_t Ident = 0;
  std::string Identifiant;
  uint32_t IdentCivilite = 0;
  std::string Nom;
  std::string NomJF;
  std::string Prenom;
  TypeNetAdresse Adresse;
  TypeNetTelephoneEleve Telephone;
  std::string NumeroNational;
  TypeNetInfoNaissance InfoNaissance;
  TypeNetInfoAnnee InfoAnnee;
  std::string Email;
  bool EstPublie = false;
  uint32_t IdentProprietaire = 0;
  bool AvecReceptionSMS = false;
  bool DestinataireEnvoiInfo = false;
  uint32_t IdentPhoto = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetEleve, (),
                      (Ident, Identifiant, IdentCivilite, Nom, NomJF, Prenom, Adresse, Telephone, NumeroNational,
                       InfoNaissance, InfoAnnee, Email, EstPublie, IdentProprietaire, AvecReceptionSMS,
                       DestinataireEnvoiInfo, IdentPhoto))

// The enciphered password of the layouts below 9.0.0: skipped, never deciphered.
using TypeNetMotDePasseAncien = std::array<uint8_t, 28>;

// The fields below 9.0.0 (`A`: the address layout).
#define KORVO_CHAMPS_ELEVE_AVANT_9_0_0(A) \
  uint32_t Ident = 0;                     \
  std::string Identifiant;                \
  std::string IdentifiantCAS;             \
  uint32_t IdentCivilite = 0;             \
  std::string Nom;                        \
  std::string NomJF;                      \
  std::string Prenom;                     \
  A Adresse;                              \
  TypeNetTelephoneEleve Telephone;        \
  std::string NumeroNational;             \
  TypeNetInfoNaissance InfoNaissance;     \
  TypeNetInfoAnnee InfoAnnee;             \
  std::string Email;                      \
  bool EstPublie = false;                 \
  TypeNetMotDePasseAncien Password{};     \
  uint32_t IdentProprietaire = 0;         \
  bool AvecReceptionSMS = false;          \
  bool DestinataireEnvoiInfo = false;
#define KORVO_NOMS_ELEVE_AVANT_9_0_0                                                                          \
  (Ident, Identifiant, IdentifiantCAS, IdentCivilite, Nom, NomJF, Prenom, Adresse, Telephone, NumeroNational, \
   InfoNaissance, InfoAnnee, Email, EstPublie, Password, IdentProprietaire, AvecReceptionSMS, DestinataireEnvoiInfo)

// Below 8.0.5: 137 bytes with empty texts.
struct TypeNetEleveAvant_8_0_5 {
  KORVO_CHAMPS_ELEVE_AVANT_9_0_0(TypeNetAdresseAvant_8_0_5)
};
BOOST_DESCRIBE_STRUCT(TypeNetEleveAvant_8_0_5, (), KORVO_NOMS_ELEVE_AVANT_9_0_0)
// From 8.0.5 below 9.0.0: 141 bytes.
struct TypeNetEleveAvant_9_0_0 {
  KORVO_CHAMPS_ELEVE_AVANT_9_0_0(TypeNetAdresse)
};
BOOST_DESCRIBE_STRUCT(TypeNetEleveAvant_9_0_0, (), KORVO_NOMS_ELEVE_AVANT_9_0_0)
#undef KORVO_CHAMPS_ELEVE_AVANT_9_0_0
#undef KORVO_NOMS_ELEVE_AVANT_9_0_0

// From 9.0.0 below 11.0.0: 121 bytes with empty texts, the password in clear.
struct TypeNetEleveAvant_11_0_0 {
  uint32_t Ident = 0;
  std::string IdentifiantConnexion;
  std::string Identifiant;
  std::string IdentifiantCAS;
  uint32_t IdentCivilite = 0;
  std::string Nom;
  std::string NomJF;
  std::string Prenom;
  TypeNetAdresse Adresse;
  TypeNetTelephoneEleve Telephone;
  std::string NumeroNational;
  TypeNetInfoNaissance InfoNaissance;
  TypeNetInfoAnnee InfoAnnee;
  std::string Email;
  bool EstPublie = false;
  std::string MotDePasse;
  uint32_t IdentProprietaire = 0;
  bool AvecReceptionSMS = false;
  bool DestinataireEnvoiInfo = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetEleveAvant_11_0_0, (),
                      (Ident, IdentifiantConnexion, Identifiant, IdentifiantCAS, IdentCivilite, Nom, NomJF, Prenom,
                       Adresse, Telephone, NumeroNational, InfoNaissance, InfoAnnee, Email, EstPublie, MotDePasse,
                       IdentProprietaire, AvecReceptionSMS, DestinataireEnvoiInfo))

// 53 bytes.
struct TypeNetAbsenceEleve {
  uint32_t Ident = 0;
  uint32_t SemaineDebut = 0;
  int32_t PlaceDebut = 0;
  uint32_t SemaineFin = 0;
  int32_t PlaceFin = 0;
  uint32_t IdentEleve = 0;
  bool Reglee = false;
  uint32_t IdentMotifAbsence = 0;
  uint32_t IdentLettreTypeEleve = 0;
  uint32_t IdentLettreTypeResponsable = 0;
  uint32_t IdentSMSTypeEleve = 0;
  uint32_t IdentSMSTypeResponsable = 0;
  int32_t CompteurLettresEnvoyees = 0;
  int32_t CompteurSMSEnvoyes = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetAbsenceEleve, (),
                      (Ident, SemaineDebut, PlaceDebut, SemaineFin, PlaceFin, IdentEleve, Reglee, IdentMotifAbsence,
                       IdentLettreTypeEleve, IdentLettreTypeResponsable, IdentSMSTypeEleve, IdentSMSTypeResponsable,
                       CompteurLettresEnvoyees, CompteurSMSEnvoyes))

// From 8.0.0 below 10.0.0: 49 bytes, no reason, places as cardinals.
struct TypeNetAbsenceEleveAvant10_0_0 {
  uint32_t Ident = 0;
  uint32_t SemaineDebut = 0;
  uint32_t PlaceDebut = 0;
  uint32_t SemaineFin = 0;
  uint32_t PlaceFin = 0;
  uint32_t IdentEleve = 0;
  bool Reglee = false;
  uint32_t IdentLettreTypeEleve = 0;
  uint32_t IdentLettreTypeResponsable = 0;
  uint32_t IdentSMSTypeEleve = 0;
  uint32_t IdentSMSTypeResponsable = 0;
  int32_t CompteurLettresEnvoyees = 0;
  int32_t CompteurSMSEnvoyes = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetAbsenceEleveAvant10_0_0, (),
                      (Ident, SemaineDebut, PlaceDebut, SemaineFin, PlaceFin, IdentEleve, Reglee, IdentLettreTypeEleve,
                       IdentLettreTypeResponsable, IdentSMSTypeEleve, IdentSMSTypeResponsable, CompteurLettresEnvoyees,
                       CompteurSMSEnvoyes))

// 30 bytes with an empty label; the default flag before the justified one.
struct TypeNetMotifAbsence {
  uint32_t Ident = 0;
  TColor Couleur = 0;
  std::string Libelle;
  bool EstParDefaut = false;
  bool EstJustifie = false;
  uint32_t IdentLettreTypeEleve = 0;
  uint32_t IdentLettreTypeResponsable = 0;
  uint32_t IdentSMSTypeEleve = 0;
  uint32_t IdentSMSTypeResponsable = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetMotifAbsence, (),
                      (Ident, Couleur, Libelle, EstParDefaut, EstJustifie, IdentLettreTypeEleve,
                       IdentLettreTypeResponsable, IdentSMSTypeEleve, IdentSMSTypeResponsable))

// 10.0.0 below 10.0.1: 22 bytes, one template of each kind (the student's).
struct TypeNetMotifAbsenceAvant10_0_1 {
  uint32_t Ident = 0;
  TColor Couleur = 0;
  std::string Libelle;
  bool EstParDefaut = false;
  bool EstJustifie = false;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetMotifAbsenceAvant10_0_1, (),
                      (Ident, Couleur, Libelle, EstParDefaut, EstJustifie, IdentLettreType, IdentSMSType))

struct TypeNetAppel {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  uint32_t Semaine = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetAppel, (), (Ident, IdentCours, Semaine))

// 16 bytes with an empty path.
struct TypeNetPhoto {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentFichierExterne = 0;
  std::string PathOriginalSurClient;
};
BOOST_DESCRIBE_STRUCT(TypeNetPhoto, (), (Ident, IdentEleve, IdentFichierExterne, PathOriginalSurClient))

class TActionPLIdentifiantsEleveAvant11_0_0 final : public TActionPLIdentifiantsAvant11_0_0 {
 public:
  explicit TActionPLIdentifiantsEleveAvant11_0_0(TNetXiZK* netXi)
      : TActionPLIdentifiantsAvant11_0_0(netXi, GConnex_Eleve) {}

 protected:
  std::string NomIndividu(uint32_t numeroArticle) const override;
};

class TNetEleve : public TNetXiZKType<TypeEleve, TypeNetEleve> {
  KORVO_CLASSE(TNetEleve, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetEleve& net, TypeEleve& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeEleve& article, TypeNetEleve& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetEleve& net) override;
};

// The older layouts: read as the current one (no photo); the login and password handed to the table's action.
template <class N>
class TNetEleveAncien : public TNetXiZKTypeAncien<TypeEleve, N> {
 public:
  using TNetXiZKTypeAncien<TypeEleve, N>::TNetXiZKTypeAncien;
  void SetActionIdentifiants(TActionPLIdentifiantsEleveAvant11_0_0* action) { FAction = action; }

 protected:
  void NetVersArticle(const N& net, TypeEleve& article, TRef<IResultat>& erreurs) override;

 private:
  TActionPLIdentifiantsEleveAvant11_0_0* FAction = nullptr;
};

class TNetEleveAvant_8_0_5 : public TNetEleveAncien<TypeNetEleveAvant_8_0_5> {
  KORVO_CLASSE(TNetEleveAvant_8_0_5, TNetXi)
 public:
  using TNetEleveAncien::TNetEleveAncien;
};
class TNetEleveAvant_9_0_0 : public TNetEleveAncien<TypeNetEleveAvant_9_0_0> {
  KORVO_CLASSE(TNetEleveAvant_9_0_0, TNetXi)
 public:
  using TNetEleveAncien::TNetEleveAncien;
};
class TNetEleveAvant_11_0_0 : public TNetEleveAncien<TypeNetEleveAvant_11_0_0> {
  KORVO_CLASSE(TNetEleveAvant_11_0_0, TNetXi)
 public:
  using TNetEleveAncien::TNetEleveAncien;
};

class TNetAbsenceEleve : public TNetXiZKType<TypeAbsenceEleve, TypeNetAbsenceEleve> {
  KORVO_CLASSE(TNetAbsenceEleve, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetAbsenceEleve& net, TypeAbsenceEleve& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeAbsenceEleve& article, TypeNetAbsenceEleve& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetAbsenceEleve& net) override;
};

// Such a base stores no reason: the default reasons are made before the section is read, so that each absence
// gets one.
class TNetAbsenceEleveAvant10_0_0 : public TNetXiZKTypeAncien<TypeAbsenceEleve, TypeNetAbsenceEleveAvant10_0_0> {
  KORVO_CLASSE(TNetAbsenceEleveAvant10_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 protected:
  void NetVersArticle(const TypeNetAbsenceEleveAvant10_0_0& net, TypeAbsenceEleve& article,
                      TRef<IResultat>& erreurs) override;
};

class TNetMotifAbsence : public TNetXiZKType<TypeMotifAbsence, TypeNetMotifAbsence> {
  KORVO_CLASSE(TNetMotifAbsence, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetMotifAbsence& net, TypeMotifAbsence& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeMotifAbsence& article, TypeNetMotifAbsence& net, TRef<IResultat>& erreurs) override;
};

class TNetMotifAbsenceAvant10_0_1 : public TNetXiZKTypeAncien<TypeMotifAbsence, TypeNetMotifAbsenceAvant10_0_1> {
  KORVO_CLASSE(TNetMotifAbsenceAvant10_0_1, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetMotifAbsenceAvant10_0_1& net, TypeMotifAbsence& article,
                      TRef<IResultat>& erreurs) override;
};

// The eleven default reasons, made in an empty table only; a label already used is not made again.
class TGestionnaireArticlesInitiauxMotifAbsence : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxMotifAbsence, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void AjouterArticlesInitiaux(uint32_t nombreAvant) override;
};

class TNetAppel : public TNetXiZKType<TypeAppel, TypeNetAppel> {
  KORVO_CLASSE(TNetAppel, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetAppel& net, TypeAppel& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeAppel& article, TypeNetAppel& net, TRef<IResultat>& erreurs) override;
};

struct TInstanciateurEleve {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurAbsenceEleve {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurMotifAbsence {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurAppel {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
