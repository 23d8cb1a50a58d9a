#include "planning/stockage/NetTableZK_FichierExterne.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "bases/CheminConfine.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo {

namespace {
// The first three numbers of a version.
std::span<const uint8_t> TroisNumeros(const TypeVersion& version) {
  return std::span<const uint8_t>(version.Numeros).first(std::min<size_t>(3, version.Numeros.size()));
}
}  // namespace

std::vector<uint8_t> VersionCreationRapportDImport(uint8_t genreProduit) {
  switch (genreProduit) {
    case 1:
    case 2:
    case 3:
      return {20, 0, 0, 0};
    case 4:
      return {10, 0, 0, 0};
    default:
      return {};
  }
}

std::vector<uint8_t> VersionCreationSourceImportAuto(uint8_t genreProduit) {
  switch (genreProduit) {
    case 1:
    case 2:
      return {21, 0, 0, 0};
    case 3:
      return {22, 0, 0, 0};
    case 4:
      return {10, 0, 0, 0};
    default:
      return {};
  }
}

// ---- External files ----

void TNetFichierExterneCP::NetVersArticle(const TypeNetFichierExterneCP& net, TypeFichierExterne& a,
                                          TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  std::string normalise;
  bool confine = NormaliserCheminRelatif(net.CheminRelatif, normalise);
  if (confine && BaseXiZK() && BaseXiZK()->XiFichierExterne) {
    // Through a link: only once the root exists, the path resolved below it.
    const std::string racine = BaseXiZK()->XiFichierExterne->GetRepertoireRacine(net.Genre);
    std::error_code erreur;
    std::string chemin;
    if (!racine.empty() && std::filesystem::is_directory(racine, erreur))
      confine = EssayerCheminConfine(racine, net.CheminRelatif, chemin);
  }
  if (!confine) AjouterErreurSous(erreurs, GetNom(), Format(CheminConfine_RS_CheminRefuse, {net.CheminRelatif}));
}

void TNetFichierExterneCP::ArticleVersNet(const TypeFichierExterne& a, TypeNetFichierExterneCP& net, TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
}

bool TNetFichierExterneCP::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_FICHIEREXTERNE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampCardinal>(t, "GENRE", true);
  Colonne<TStructureChampChaine>(t, "CHEMINRELATIF", 255, true);
  Colonne<TStructureChampInteger>(t, "TAILLE", false);
  Colonne<TStructureChampChaine>(t, "CHECKSUM", 65);
  t.SetContraintePK("PK_ZEK_FICHIEREXTERNE", {"IDENT"});
  t.AjouterIndex("IX_ZEK_FICHIEREXTERNE", true, {"GENRE", "CHEMINRELATIF"});
  return true;
}

void TNetFichierExterneCP::AppelerRetourArriere(const std::function<void(IRetourArriereFichierExterne&)>& appel) {
  IRetourArriereFichierExterne* service =
      BaseXiZK() ? TServicesStockageZK::DeLaBase(BaseXiZK()).ServiceRetourArriereFichierExterne() : nullptr;
  if (!service) return;
  // A failure is the table's error: the base itself was read or written.
  try {
    appel(*service);
  } catch (const std::exception& e) {
    AjouterErreur(CreerErreur(Format(NetTableZK_FichierExterne_RS_RetourArriere, {GetNom(), e.what()})));
  }
}

void TNetFichierExterneCP::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TNetXiZKType::Deserialiser(formateur, format);
  TNetBase* base = GetNetBase();
  if (!base || base->EstDansEtat(ENB_LectureDepuisFlux)) return;
  if (TypeVersion::ComparerNumeros(TroisNumeros(base->GetVersionProgramme()), TroisNumeros(base->GetVersionLue())) != 0)
    return;
  AppelerRetourArriere([](IRetourArriereFichierExterne& service) { service.RollBack(); });
}

void TNetFichierExterneCP::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TNetXiZKType::Serialiser(formateur, format);
  TNetBase* base = GetNetBase();
  if (!base || base->EstDansEtat(ENB_FichiersExternes)) return;
  AppelerRetourArriere([](IRetourArriereFichierExterne& service) { service.SupprimerRollBackInformations(); });
}

// ---- Attached documents ----

void TNetDocumentJoint::NetVersArticle(const TypeNetDocumentJoint& net, TypeDocumentJoint& a,
                                       TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroRessource = Lire(BaseXiZK()->XiRessource, net.IdentProfesseur, RegleObligatoire, erreurs);
  a.NumeroFichierExterne = Lire(BaseXiZK()->XiFichierExterne, net.IdentFichierExterne, RegleObligatoire, erreurs);
  a.PathOriginalSurClient = net.PathOriginalSurClient;
}

void TNetDocumentJoint::ArticleVersNet(const TypeDocumentJoint& a, TypeNetDocumentJoint& net,
                                       TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentProfesseur = Ecrire(BaseXiZK()->XiRessource, a.NumeroRessource, RegleObligatoire, erreurs);
  net.IdentFichierExterne = Ecrire(BaseXiZK()->XiFichierExterne, a.NumeroFichierExterne, RegleObligatoire, erreurs);
  net.PathOriginalSurClient = a.PathOriginalSurClient;
}

bool TNetDocumentJoint::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_DOCUMENTJOINT");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTPROFESSEUR", true);
  Colonne<TStructureChampReference>(t, "IDENTFICHIEREXTERNE", true);
  Colonne<TStructureChampChaine>(t, "PATHORIGINALSURCLIENT", 255);
  t.SetContraintePK("PK_ZEK_DOCUMENTJOINT", {"IDENT"});
  t.AjouterContrainteFK("FK_DOCUMENTJOINTPROFESSEUR", "IDENTPROFESSEUR", DescriptionTable(tables, "TXiRessource"));
  t.AjouterContrainteFK("FK_DOCUMENTJOINTFICHIEREXT", "IDENTFICHIEREXTERNE",
                        DescriptionTable(tables, "TXiFichierExterne"));
  return true;
}

// ---- Print formats ----

void TNetFormatImpression::NetVersArticle(const TypeNetFormatImpression& net, TypeFormatImpression& a,
                                          TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.GenreFormat = static_cast<TypeGenreFormatImpression>(net.GenreFormat & 0xFF);
  a.NumeroFichierExterne = Lire(BaseXiZK()->XiFichierExterne, net.IdentFichierExterne, RegleObligatoire, erreurs);
}

void TNetFormatImpression::ArticleVersNet(const TypeFormatImpression& a, TypeNetFormatImpression& net,
                                          TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.GenreFormat = a.GenreFormat;
  net.IdentFichierExterne = Ecrire(BaseXiZK()->XiFichierExterne, a.NumeroFichierExterne, RegleObligatoire, erreurs);
}

bool TNetFormatImpression::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_FORMATIMPRESSION");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "NOMFORMAT", 50, true);
  Colonne<TStructureChampCardinal>(t, "GENREFORMAT", true);
  Colonne<TStructureChampReference>(t, "IDENTFICHIEREXTERNE", false);
  Colonne<TStructureChampDate>(t, "DATEMODIFICATION", false);
  t.SetContraintePK("PK_ZEK_FORMATIMPRESSION", {"IDENT"});
  t.AjouterContrainteFK("FK_FORMATIMPRFICHIEREXTERNE", "IDENTFICHIEREXTERNE",
                        DescriptionTable(tables, "TXiFichierExterne"));
  t.AjouterIndex("IX_ZEK_FORMATIMPRESSION", true, {"GENREFORMAT", "NOMFORMAT"});
  return true;
}

void TNetFormatImpression::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetFormatImpression& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "NOMFORMAT", net.NomDuFormat);
}

// ---- Translation changes ----

void TNetModificationTraduction::NetVersArticle(const TypeNetModificationTraduction& net, TypeModificationTraduction& a,
                                                TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
}

void TNetModificationTraduction::ArticleVersNet(const TypeModificationTraduction& a, TypeNetModificationTraduction& net,
                                                TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
}

bool TNetModificationTraduction::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_MODIDFTRADUCTION");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "VALEURDEFAUT", 255);
  Colonne<TStructureChampChaine>(t, "VALEURMODIFIEE", 255);
  t.SetContraintePK("PK_ZEK_MODIDFTRADUCTION", {"IDENT"});
  return true;
}

// ---- Online-service accounts ----

void TNetSorelo::NetVersArticle(const TypeNetSorelo& net, TypeSorelo& a, TRef<IResultat>&) {
  TGestionNetTableSorelo::DeserialiserArticle(net, a);
  a.Synchronise = false;
}

void TNetSorelo::ArticleVersNet(const TypeSorelo& a, TypeNetSorelo& net, TRef<IResultat>&) {
  TGestionNetTableSorelo::SerialiserArticle(a, net);
}

bool TNetSorelo::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_SORELO");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "EMAIL", 255);
  Colonne<TStructureChampChaine>(t, "MOTDEPASSE", 255);
  Colonne<TStructureChampChaine>(t, "GUID", 255);
  Colonne<TStructureChampCardinal>(t, "ETAT", false);
  Colonne<TStructureChampChaine>(t, "DETAILS", 255);
  t.SetContraintePK("PK_ZEK_SORELO", {"IDENT"});
  return true;
}

void TNetSorelo::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetSorelo& net) {
  // The account's secret is not exported: "MOTDEPASSE" stays empty.
  RemplirLigneSQLDepuisChamps(c, net);
}

// ---- Import reports and automatic import runs (their other code generated from Imports.tables) ----

// A run's line count and error cause are not stored: a run read has neither.
void TNetSourceImportAuto::LireValeurs(const TypeNetSourceImportAuto&, TypeSourceImportAuto& a, TRef<IResultat>&) {
  a.LignesOK = 0;
  a.CauseErreur.clear();
}

// ---- Instanciators ----

TNetXi* TInstanciateurFichierExterne::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = netBase->InscrireTable<TNetFichierExterne>(base->XiFichierExterne, {7, 0, 0, 0}, "FICHIEREXTERNE");
  // A base whose external files are handled apart keeps its folder there; a base without a path yet keeps the
  // table's name until its path is known.
  if (!netBase->EstDansEtat(ENB_FichiersExternes) && base->XiFichierExterne && !netBase->GetChemin().empty())
    base->XiFichierExterne->SetNomBase(netBase->GetChemin());
  return net;
}

TNetXi* TInstanciateurDocumentJoint::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetDocumentJoint>(base->XiDocumentJoint, {7, 0, 0, 0}, "DOJ") : nullptr;
}

TNetXi* TInstanciateurFormatImpression::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetFormatImpression>(base->XiFormatImpression, {8, 0, 0, 0}, "FIM") : nullptr;
}

TNetXi* TInstanciateurModificationTraduction::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetModificationTraduction>(base->XiModificationTraduction, {11, 0, 0, 0},
                                                                   "MODIFICATIONTRADUCTION")
              : nullptr;
}

TNetXi* TInstanciateurSorelo::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetSorelo>(base->XiSorelo, {10, 0, 0, 0}, "SORELO") : nullptr;
}

TNetXi* TInstanciateurRapportDImport::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetRapportDImport>(
                    base->XiRapportDImport, VersionCreationRapportDImport(netBase->GetGenreProduit()), "RAPPORTDIMPORT")
              : nullptr;
}

TNetXi* TInstanciateurSourceImportAuto::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetSourceImportAuto>(
                    base->XiSourceImportAuto, VersionCreationSourceImportAuto(netBase->GetGenreProduit()),
                    "SOURCEIMPORTAUTO")
              : nullptr;
}

}  // namespace korvo
