#include "planning/stockage/NetTableZK_Eleve.h"

#include <exception>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/NetHelperZK_Adresse.h"
#include "planning/stockage/NetTableZK_AttributsRessource.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo {

// ---- Students ----

namespace {

// The fields every layout shares; the references lenient.
template <class N>
void LireEleve(TBaseXiZK* b, TXiClientServeur_* source, const N& net, TypeEleve& a, TRef<IResultat>& e) {
  CopierChampsCommuns(net, a);
  a.Telephone.Portable.Indicatif = NormaliserIndicatifTelephone(net.Telephone.Portable.Indicatif);
  TAdresseNetHelper::NetAdresseToAdresse(b, source, e, a.Adresse, net.Adresse);
  const auto lire = [&](TXiClientServeur_* cible, uint32_t ident) {
    return IdentVersNumero(cible, ident, RegleTolerante, e, source);
  };
  a.NumeroCivilite = lire(b->XiCivilite, net.IdentCivilite);
  a.InfoNaissance.NumeroLieu = lire(b->XiLieu, net.InfoNaissance.IdentLieu);
  a.InfoNaissance.Nationalite = lire(b->XiPays, net.InfoNaissance.IdentPays);
  a.InfoAnnee.NumeroModaliteAdmission = lire(b->XiModaliteAdmission, net.InfoAnnee.IdentModaliteAdmission);
  a.Proprietaire = lire(b->XiCopieUtilisateur, net.IdentProprietaire);
  a.NumeroPhoto = 0;
  if constexpr (requires { net.IdentPhoto; }) a.NumeroPhoto = lire(b->XiFichierExterne, net.IdentPhoto);
}

}  // namespace

std::string TActionPLIdentifiantsEleveAvant11_0_0::NomIndividu(uint32_t numero) const {
  const TypeEleve* eleve = FBaseXiZK->XiEleve->Contenu(numero);
  return eleve ? eleve->Nom : std::string();
}

void TNetEleve::NetVersArticle(const TypeNetEleve& net, TypeEleve& a, TRef<IResultat>& erreurs) {
  LireEleve(BaseXiZK(), Table(), net, a, erreurs);
}

void TNetEleve::ArticleVersNet(const TypeEleve& a, TypeNetEleve& net, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  CopierChampsCommuns(a, net);
  TAdresseNetHelper::AdresseToNetAdresse(b, Table(), erreurs, net.Adresse, a.Adresse);
  // A student may have no civility (its creation and its setter leave or put 0): 0 is written as none.
  net.IdentCivilite = Ecrire(b->XiCivilite, a.NumeroCivilite, RegleOptionnelle, erreurs);
  net.IdentProprietaire = Ecrire(b->XiCopieUtilisateur, a.Proprietaire, RegleOptionnelle, erreurs);
  net.IdentPhoto = Ecrire(b->XiFichierExterne, a.NumeroPhoto, RegleOptionnelle, erreurs);
  net.InfoNaissance.IdentLieu = Ecrire(b->XiLieu, a.InfoNaissance.NumeroLieu, RegleOptionnelle, erreurs);
  net.InfoNaissance.IdentPays = Ecrire(b->XiPays, a.InfoNaissance.Nationalite, RegleOptionnelle, erreurs);
  net.InfoAnnee.IdentModaliteAdmission =
      Ecrire(b->XiModaliteAdmission, a.InfoAnnee.NumeroModaliteAdmission, RegleOptionnelle, erreurs);
}

bool TNetEleve::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_ETUDIANT");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "IDENTIFIANT", 80);
  Colonne<TStructureChampReference>(t, "IDENTCIVILITE", false);
  Colonne<TStructureChampChaine>(t, "NOM", 30, true);
  Colonne<TStructureChampChaine>(t, "NOMJF", 30);
  Colonne<TStructureChampChaine>(t, "PRENOM", 25);
  for (const char* nom : {"ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4"}) Colonne<TStructureChampChaine>(t, nom, 60);
  Colonne<TStructureChampChaine>(t, "CODEPOSTAL", 8);
  for (const char* nom : {"IDENTLIEU", "IDENTPAYS", "IDENTPROVINCE"}) Colonne<TStructureChampReference>(t, nom, false);
  for (const char* nom : {"TELEPHONEFIXE", "TELEPHONEPORTABLEINDICATIF", "TELEPHONEPORTABLENUMERO"})
    Colonne<TStructureChampChaine>(t, nom, 20);
  Colonne<TStructureChampChaine>(t, "NUMERONATIONAL", 16);
  Colonne<TStructureChampDate>(t, "NAISSANCEDATE", false);
  Colonne<TStructureChampReference>(t, "NAISSANCEIDENTLIEU", false);
  Colonne<TStructureChampReference>(t, "NAISSANCEIDENTPAYS", false);
  Colonne<TStructureChampBoolean>(t, "NAISSANCESEXE", false, 10, LireChaine(NetTableZK_Eleve_RS_Feminin),
                                  LireChaine(NetTableZK_Eleve_RS_Masculin));
  Colonne<TStructureChampBoolean>(t, "REDOUBLANT");
  Colonne<TStructureChampChaine>(t, "CURSUS", 60);
  Colonne<TStructureChampReference>(t, "IDENTMODALITEADMISSION", false);
  Colonne<TStructureChampChaine>(t, "EMAIL", 60);
  for (const char* nom : {"ESTPUBLIE", "AVECRECEPTIONSMS", "DESTENVOIINFO"}) Colonne<TStructureChampBoolean>(t, nom);
  Colonne<TStructureChampReference>(t, "IDENTPROPRIETAIRE", false);
  Colonne<TStructureChampReference>(t, "IDENTPHOTO", false);
  t.SetContraintePK("PK_ZEK_ETUDIANT", {"IDENT"});
  const TStructureTable* lieux = DescriptionTable(tables, "TXiLieu");
  const TStructureTable* pays = DescriptionTable(tables, "TXiPays");
  t.AjouterContrainteFK("FK_ETUDIANTCIVILITE", "IDENTCIVILITE", DescriptionTable(tables, "TXiCivilite"));
  t.AjouterContrainteFK("FK_ETUDIANTLIEU", "IDENTLIEU", lieux);
  t.AjouterContrainteFK("FK_ETUDIANTPAYS", "IDENTPAYS", pays);
  t.AjouterContrainteFK("FK_ETUDIANTPROVINCE", "IDENTPROVINCE", DescriptionTable(tables, "TXiProvince"));
  t.AjouterContrainteFK("FK_ETUDIANTNAISSANCELIEU", "NAISSANCEIDENTLIEU", lieux);
  t.AjouterContrainteFK("FK_ETUDIANTNAISSANCEPAYS", "NAISSANCEIDENTPAYS", pays);
  t.AjouterContrainteFK("FK_ETUDIANTMODALITEADMISSION", "IDENTMODALITEADMISSION",
                        DescriptionTable(tables, "TXiModaliteAdmission"));
  t.AjouterContrainteFK("FK_ETUDIANTPROPRIETAIRE", "IDENTPROPRIETAIRE",
                        DescriptionTable(tables, "TXiCopieUtilisateur"));
  t.AjouterContrainteFK("FK_ETUDIANTPHOTO", "IDENTPHOTO", DescriptionTable(tables, "TXiFichierExterne"));
  t.AjouterIndex("IX_ZEK_ETUDIANT", true, {"NOM", "PRENOM", "NAISSANCEDATE"});
  return true;
}

void TNetEleve::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetEleve& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  RemplirLigneSQLDepuisChamps(c, net.Adresse);
  ValeurColonne(c, "TELEPHONEFIXE", net.Telephone.Fixe);
  ValeurColonne(c, "TELEPHONEPORTABLEINDICATIF", net.Telephone.Portable.Indicatif);
  ValeurColonne(c, "TELEPHONEPORTABLENUMERO", net.Telephone.Portable.Numero);
  ValeurColonne(c, "NAISSANCEDATE", net.InfoNaissance.Date);
  ValeurColonne(c, "NAISSANCEIDENTLIEU", int64_t{net.InfoNaissance.IdentLieu});
  ValeurColonne(c, "NAISSANCEIDENTPAYS", int64_t{net.InfoNaissance.IdentPays});
  ValeurColonne(c, "NAISSANCESEXE", net.InfoNaissance.Sexe);
  RemplirLigneSQLDepuisChamps(c, net.InfoAnnee);
  ValeurColonne(c, "DESTENVOIINFO", net.DestinataireEnvoiInfo);
}

template <class N>
void TNetEleveAncien<N>::NetVersArticle(const N& net, TypeEleve& a, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = this->BaseXiZK();
  LireEleve(b, this->Table(), net, a, erreurs);
  if (!FAction) return;
  if constexpr (requires { net.MotDePasse; })
    FAction->SetInfos(net.IdentifiantConnexion, net.IdentifiantCAS, net.MotDePasse);
  else
    // The enciphered password is dropped: the credential has none until one is set.
    FAction->SetInfos(b->XiAuthentifiant->GenererLoginUnique(net.Nom, GConnex_Eleve), net.IdentifiantCAS, {});
}

template class TNetEleveAncien<TypeNetEleveAvant_8_0_5>;
template class TNetEleveAncien<TypeNetEleveAvant_9_0_0>;
template class TNetEleveAncien<TypeNetEleveAvant_11_0_0>;

// ---- Absences ----

namespace {
// The references an absence shares with its older layout: memory field, stored field, table, rule.
template <class N>
void LireAbsence(TBaseXiZK* b, TXiClientServeur_* source, const N& net, TypeAbsenceEleve& a, TRef<IResultat>& e) {
  CopierChampsCommuns(net, a);
  const auto lire = [&](TXiClientServeur_* cible, uint32_t ident, TRegleReference regle) {
    return IdentVersNumero(cible, ident, regle, e, source);
  };
  a.NumeroEleve = lire(b->XiEleve, net.IdentEleve, RegleObligatoire);
  a.NumeroLettreTypeEleve = lire(b->XiLettreType, net.IdentLettreTypeEleve, RegleOptionnelle);
  a.NumeroLettreTypeResponsable = lire(b->XiLettreType, net.IdentLettreTypeResponsable, RegleOptionnelle);
  a.NumeroSMSTypeEleve = lire(b->XiSMSType, net.IdentSMSTypeEleve, RegleOptionnelle);
  a.NumeroSMSTypeResponsable = lire(b->XiSMSType, net.IdentSMSTypeResponsable, RegleOptionnelle);
  if constexpr (requires { net.IdentMotifAbsence; })
    a.NumeroMotifAbsence = lire(b->XiMotifAbsence, net.IdentMotifAbsence, RegleOptionnelle);
}
}  // namespace

void TNetAbsenceEleve::NetVersArticle(const TypeNetAbsenceEleve& net, TypeAbsenceEleve& a, TRef<IResultat>& erreurs) {
  LireAbsence(BaseXiZK(), Table(), net, a, erreurs);
  ConvertirPlagePlaces(BaseXiZK(), a.PlaceDebut, a.PlaceFin, erreurs, NetTableZK_Eleve_RS_AbsenceHorsGrille);
}

void TNetAbsenceEleve::ArticleVersNet(const TypeAbsenceEleve& a, TypeNetAbsenceEleve& net, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  CopierChampsCommuns(a, net);
  net.IdentEleve = Ecrire(b->XiEleve, a.NumeroEleve, RegleObligatoire, erreurs);
  net.IdentMotifAbsence = Ecrire(b->XiMotifAbsence, a.NumeroMotifAbsence, RegleOptionnelle, erreurs);
  net.IdentLettreTypeEleve = Ecrire(b->XiLettreType, a.NumeroLettreTypeEleve, RegleOptionnelle, erreurs);
  net.IdentLettreTypeResponsable = Ecrire(b->XiLettreType, a.NumeroLettreTypeResponsable, RegleOptionnelle, erreurs);
  net.IdentSMSTypeEleve = Ecrire(b->XiSMSType, a.NumeroSMSTypeEleve, RegleOptionnelle, erreurs);
  net.IdentSMSTypeResponsable = Ecrire(b->XiSMSType, a.NumeroSMSTypeResponsable, RegleOptionnelle, erreurs);
}

bool TNetAbsenceEleve::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_ABSENCEETUDIANT");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampCardinal>(t, "SEMAINEDEBUT", false);
  Colonne<TStructureChampInteger>(t, "PLACEDEBUT", false);
  Colonne<TStructureChampCardinal>(t, "SEMAINEFIN", false);
  Colonne<TStructureChampInteger>(t, "PLACEFIN", false);
  Colonne<TStructureChampReference>(t, "IDENTETUDIANT", false);
  Colonne<TStructureChampReference>(t, "IDENTMOTIFABS", false);
  Colonne<TStructureChampBoolean>(t, "REGLEE");
  for (const char* nom : {"IDENTLETTREETUDIANT", "IDENTLETTRERESP", "IDENTSMSETUDIANT", "IDENTSMSRESP"})
    Colonne<TStructureChampReference>(t, nom, false);
  Colonne<TStructureChampInteger>(t, "NBLETTRESENVOYEES", false);
  Colonne<TStructureChampInteger>(t, "NBSMSENVOYES", false);
  t.SetContraintePK("PK_ZEK_ABSENCEETUDIANT", {"IDENT"});
  const TStructureTable* lettres = DescriptionTable(tables, "TXiLettreType");
  const TStructureTable* sms = DescriptionTable(tables, "TXiSMSType");
  t.AjouterContrainteFK("FK_ABSENCEETUDIANTETUDIANT", "IDENTETUDIANT", DescriptionTable(tables, "TXiEleve"));
  t.AjouterContrainteFK("FK_ABSENCEETUDIANTMOTIFABS", "IDENTMOTIFABS", DescriptionTable(tables, "TXiMotifAbsence"));
  t.AjouterContrainteFK("FK_ABSENCEETUDIANTLETTREETUD", "IDENTLETTREETUDIANT", lettres);
  t.AjouterContrainteFK("FK_ABSENCEETUDIANTLETTRERESP", "IDENTLETTRERESP", lettres);
  t.AjouterContrainteFK("FK_ABSENCEETUDIANTSMSETUD", "IDENTSMSETUDIANT", sms);
  t.AjouterContrainteFK("FK_ABSENCEETUDIANTSMSRESP", "IDENTSMSRESP", sms);
  t.AjouterIndex("IX_ZEK_ABSENCETUDIANT", true, {"IDENTETUDIANT", "SEMAINEFIN", "PLACEFIN"});
  return true;
}

void TNetAbsenceEleve::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetAbsenceEleve& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "IDENTETUDIANT", int64_t{net.IdentEleve});
  ValeurColonne(c, "IDENTMOTIFABS", int64_t{net.IdentMotifAbsence});
  ValeurColonne(c, "IDENTLETTREETUDIANT", int64_t{net.IdentLettreTypeEleve});
  ValeurColonne(c, "IDENTLETTRERESP", int64_t{net.IdentLettreTypeResponsable});
  ValeurColonne(c, "IDENTSMSETUDIANT", int64_t{net.IdentSMSTypeEleve});
  ValeurColonne(c, "IDENTSMSRESP", int64_t{net.IdentSMSTypeResponsable});
  ValeurColonne(c, "NBLETTRESENVOYEES", int64_t{net.CompteurLettresEnvoyees});
  ValeurColonne(c, "NBSMSENVOYES", int64_t{net.CompteurSMSEnvoyes});
}

void TNetAbsenceEleveAvant10_0_0::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  if (TBaseXiZK* b = BaseXiZK()) b->CreerArticlesInitiaux(TXiMotifAbsence::ClasseStatique(), false);
  TNetXiZKTypeAncien::Deserialiser(formateur, format);
}

void TNetAbsenceEleveAvant10_0_0::NetVersArticle(const TypeNetAbsenceEleveAvant10_0_0& net, TypeAbsenceEleve& a,
                                                 TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  LireAbsence(b, Table(), net, a, erreurs);
  TXiMotifAbsence* motifs = b->XiMotifAbsence;
  a.NumeroMotifAbsence = net.Reglee ? motifs->NumeroJustifie() : motifs->NumeroInjustifie();
  if (a.NumeroMotifAbsence == 0) a.NumeroMotifAbsence = motifs->NumeroParDefaut();
  ConvertirPlagePlaces(b, a.PlaceDebut, a.PlaceFin, erreurs, NetTableZK_Eleve_RS_AbsenceHorsGrille);
}

// ---- Absence reasons ----

namespace {
template <class N>
void LireModelesMotif(TBaseXiZK* b, TXiClientServeur_* source, const N& net, TypeMotifAbsence& a, TRef<IResultat>& e) {
  const auto lire = [&](TXiClientServeur_* cible, uint32_t ident) {
    return IdentVersNumero(cible, ident, RegleOptionnelle, e, source);
  };
  if constexpr (requires { net.IdentLettreType; }) {
    a.LettreTypeEleve = lire(b->XiLettreType, net.IdentLettreType);
    a.SMSTypeEleve = lire(b->XiSMSType, net.IdentSMSType);
    a.LettreTypeResponsable = 0;
    a.SMSTypeResponsable = 0;
  } else {
    a.LettreTypeEleve = lire(b->XiLettreType, net.IdentLettreTypeEleve);
    a.LettreTypeResponsable = lire(b->XiLettreType, net.IdentLettreTypeResponsable);
    a.SMSTypeEleve = lire(b->XiSMSType, net.IdentSMSTypeEleve);
    a.SMSTypeResponsable = lire(b->XiSMSType, net.IdentSMSTypeResponsable);
  }
}
}  // namespace

void TNetMotifAbsence::NetVersArticle(const TypeNetMotifAbsence& net, TypeMotifAbsence& a, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  LireModelesMotif(BaseXiZK(), Table(), net, a, erreurs);
}

void TNetMotifAbsence::ArticleVersNet(const TypeMotifAbsence& a, TypeNetMotifAbsence& net, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  CopierChampsCommuns(a, net);
  net.IdentLettreTypeEleve = Ecrire(b->XiLettreType, a.LettreTypeEleve, RegleOptionnelle, erreurs);
  net.IdentLettreTypeResponsable = Ecrire(b->XiLettreType, a.LettreTypeResponsable, RegleOptionnelle, erreurs);
  net.IdentSMSTypeEleve = Ecrire(b->XiSMSType, a.SMSTypeEleve, RegleOptionnelle, erreurs);
  net.IdentSMSTypeResponsable = Ecrire(b->XiSMSType, a.SMSTypeResponsable, RegleOptionnelle, erreurs);
}

bool TNetMotifAbsence::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_MOTIFABSENCE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampCouleur>(t, "COULEUR", false);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 255);
  Colonne<TStructureChampBoolean>(t, "ESTPARDEFAUT");
  Colonne<TStructureChampBoolean>(t, "ESTJUSTIFIE");
  for (const char* nom :
       {"IDENTLETTRETYPEELEVE", "IDENTLETTRETYPERESPONSABLE", "IDENTSMSTYPEELEVE", "IDENTSMSTYPERESPONSABLE"})
    Colonne<TStructureChampReference>(t, nom, false);
  t.SetContraintePK("PK_ZEK_MOTIFABSENCE", {"IDENT"});
  const TStructureTable* lettres = DescriptionTable(tables, "TXiLettreType");
  const TStructureTable* sms = DescriptionTable(tables, "TXiSMSType");
  t.AjouterContrainteFK("FK_MOTIFABSENCESMSTYPEELEVE", "IDENTSMSTYPEELEVE", sms);
  t.AjouterContrainteFK("FK_MOTIFABSENCELETTRETYPEELEVE", "IDENTLETTRETYPEELEVE", lettres);
  t.AjouterContrainteFK("FK_MOTIFABSENCESMSTYPERESP", "IDENTSMSTYPERESPONSABLE", sms);
  t.AjouterContrainteFK("FK_MOTIFABSENCELETTRETYPERESP", "IDENTLETTRETYPERESPONSABLE", lettres);
  t.AjouterIndex("IX_ZEK_MOTIFABSENCE", true, {"LIBELLE"});
  return true;
}

void TNetMotifAbsenceAvant10_0_1::NetVersArticle(const TypeNetMotifAbsenceAvant10_0_1& net, TypeMotifAbsence& a,
                                                 TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  LireModelesMotif(BaseXiZK(), Table(), net, a, erreurs);
}

namespace {
constexpr TColor CouleurRVB(uint8_t rouge, uint8_t vert, uint8_t bleu) {
  return static_cast<TColor>(rouge | (vert << 8) | (bleu << 16));
}

struct TMotifParDefaut {
  const TChaineRessource* Libelle;
  TColor Couleur;
  bool EstJustifie;
  bool EstParDefaut;
};
}  // namespace

void TGestionnaireArticlesInitiauxMotifAbsence::AjouterArticlesInitiaux(uint32_t nombreAvant) {
  if (nombreAvant != 0 || !FBaseXiZK || !FBaseXiZK->XiMotifAbsence) return;
  static const TMotifParDefaut kMotifs[] = {
      {&NetTableZK_Eleve_RS_MotifNonEncoreConnu, CouleurRVB(192, 192, 192), false, true},
      {&NetTableZK_Eleve_RS_ExclusionTemporaire, CouleurRVB(255, 0, 0), true, false},
      {&NetTableZK_Eleve_RS_MaladieAvecCertificat, CouleurRVB(0, 255, 0), true, false},
      {&NetTableZK_Eleve_RS_MaladieSansCertificat, CouleurRVB(0, 128, 0), true, false},
      {&NetTableZK_Eleve_RS_ProblemeDeTransport, CouleurRVB(0, 0, 255), true, false},
      {&NetTableZK_Eleve_RS_RaisonFamiliale, CouleurRVB(255, 255, 0), true, false},
      {&NetTableZK_Eleve_RS_RDVMedicalExterieur, CouleurRVB(0, 128, 64), true, false},
      {&NetTableZK_Eleve_RS_RDVAdministratif, CouleurRVB(255, 128, 0), true, false},
      {&NetTableZK_Eleve_RS_SansExcuses, CouleurRVB(255, 128, 128), false, false},
      {&TableZK_MotifAbsence_RS_Justifie, CouleurRVB(128, 255, 128), true, false},
      {&TableZK_MotifAbsence_RS_Injustifie, CouleurRVB(255, 128, 128), false, false},
  };
  TXiMotifAbsence* motifs = FBaseXiZK->XiMotifAbsence;
  IStockageMotifAbsence& service = TServicesStockageZK::DeLaBase(FBaseXiZK).ServiceMotifAbsence();
  for (const TMotifParDefaut& m : kMotifs) {
    TypeMotifAbsence motif;
    motifs->InitialiserArticle(motif);
    motif.Libelle = LireChaine(*m.Libelle);
    motif.Couleur = m.Couleur;
    motif.EstJustifie = m.EstJustifie;
    motif.EstParDefaut = m.EstParDefaut;
    if (motifs->ChercherParLibelle(motif.Libelle) != 0) continue;
    try {
      service.CreerSurModele(motif);
    } catch (const std::exception& e) {
      IgnorerException(e, "motif standard non créé");
    }
  }
}

// ---- Roll calls ----

void TNetAppel::NetVersArticle(const TypeNetAppel& net, TypeAppel& a, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.NumeroCours = Lire(BaseXiZK()->XiCours, net.IdentCours, RegleObligatoire, erreurs);
}

void TNetAppel::ArticleVersNet(const TypeAppel& a, TypeNetAppel& net, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.IdentCours = Ecrire(BaseXiZK()->XiCours, a.NumeroCours, RegleObligatoire, erreurs);
}

bool TNetAppel::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_APPEL");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampCardinal>(t, "SEMAINE", true);
  Colonne<TStructureChampReference>(t, "IDENTCOURS", false);
  t.SetContraintePK("PK_ZEK_APPEL", {"IDENT"});
  t.AjouterContrainteFK("FK_APPELCOURS", "IDENTCOURS", DescriptionTable(tables, "TXiCours"));
  t.AjouterIndex("IX_ZEK_APPEL", true, {"SEMAINE", "IDENTCOURS"});
  return true;
}

// ---- Instanciators ----

TNetXi* TInstanciateurEleve::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net =
      InscrireSelonVersion<TNetEleve, TAncienneStructure<TNetEleveAvant_8_0_5, 8, 0, 5>,
                           TAncienneStructure<TNetEleveAvant_9_0_0, 9, 0, 0>,
                           TAncienneStructure<TNetEleveAvant_11_0_0, 11, 0, 0>>(netBase, base->XiEleve, {}, "ELEVE");
  const auto ajouterAction = [&]<class A>(A* ancien) {
    if (!ancien) return;
    auto action = std::make_unique<TActionPLIdentifiantsEleveAvant11_0_0>(ancien);
    ancien->SetActionIdentifiants(action.get());
    ancien->AjouterActionPostLecture(std::move(action));
  };
  ajouterAction(dynamic_cast<TNetEleveAvant_8_0_5*>(net));
  ajouterAction(dynamic_cast<TNetEleveAvant_9_0_0*>(net));
  ajouterAction(dynamic_cast<TNetEleveAvant_11_0_0*>(net));
  return net;
}

TNetXi* TInstanciateurAbsenceEleve::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetAbsenceEleve, TAncienneStructure<TNetAbsenceEleveAvant10_0_0, 10, 0, 0>>(
      netBase, base->XiAbsenceEleve, {8, 0, 0, 0}, ".ABE");
}

TNetXi* TInstanciateurMotifAbsence::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = InscrireSelonVersion<TNetMotifAbsence, TAncienneStructure<TNetMotifAbsenceAvant10_0_1, 10, 0, 1>>(
      netBase, base->XiMotifAbsence, {10, 0, 0, 0}, "MOTIFABSENCE");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiMotifAbsence::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxMotifAbsence>(base)));
  return net;
}

TNetXi* TInstanciateurAppel::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetAppel>(base->XiAppel, {}, "APPEL") : nullptr;
}

}  // namespace korvo
