#include "CommunProduits/ImportExport/ExportSQL.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "bases/NetXi.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/I_GestionStructureParam.h"
#include "planning/stockage/NetXiZK.h"
#include "platform/RemplacementFichier.h"
#include "serialisation/Resultat.h"
#include "tables/ArticleXi.h"
#include "tables/ParametresBase.h"
#include "tables/XiClientServeur_.h"

namespace korvo {

namespace {

constexpr const char* Tirets = "------------------------------------------";

const TEncodage& EncodageScript(TypeEncodageFichier ACodage) {
  switch (ACodage) {
    case TEF_Unicode:
      return TEncodage::Unicode();
    case TEF_ANSI:
      return TEncodage::Ansi();
    default:
      return TEncodage::UTF8AvecBom();
  }
}

const char* TypeScript(TypeFormatSpecifiqueSQL AFormat) {
  switch (AFormat) {
    case FSSQL_MySQL:
      return " Script  : MySQL ";
    case FSSQL_Oracle:
      return " Script  : ORACLE ";
    default:
      return " Script  : Générique ";
  }
}

struct TErreurEcriture : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace

TExportSQL::TExportSQL(TNetBase* ASupNetBase, std::string AFichierExport, TypeFormatSpecifiqueSQL AFormatSQL,
                       TypeEncodageFichier ACodage)
    : FNetBase(ASupNetBase),
      FBaseXi(ASupNetBase ? BaseXiZKDe(ASupNetBase) : nullptr),
      FFichierExport(std::move(AFichierExport)),
      FFormatSQL(AFormatSQL),
      FSql([this](const std::string& ATexte) { EcrireTexte(ATexte); }),
      FEncoding(&EncodageScript(ACodage)) {}

TExportSQL::~TExportSQL() {
  if (FDescripteur >= 0) ::close(FDescripteur);
}

bool TExportSQL::EcrireOctets(int ADescripteur, std::string_view AOctets) {
  while (!AOctets.empty()) {
    const ssize_t n = ::write(ADescripteur, AOctets.data(), AOctets.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    AOctets.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void TTamponScriptSQL::Ajouter(std::string APiece) {
  FSql += APiece;
  if (++FNbRequetes > 100) {
    Terminer();
    FNbRequetes = 0;
  }
}

void TTamponScriptSQL::Terminer() {
  FSql += "\r\n";
  std::string texte;
  texte.swap(FSql);
  FEcrire(texte);
}

void TExportSQL::EcrireTexte(const std::string& ATexte) {
  std::string octets;
  FEncoding->Encoder(ATexte, octets);
  errno = 0;
  if (!EcrireOctets(FDescripteur, octets)) throw TErreurEcriture(std::strerror(errno ? errno : EIO));
}

void TExportSQL::Decrire() {
  FTables.clear();
  FParametres.clear();
  TDictionnaireStructures decrites;
  for (int32_t i = 0;; ++i) {
    TNetXi* netXi = FNetBase->GetNetTableParNum(i);
    if (!netXi) break;
    auto* gestion = dynamic_cast<IGestionStructure*>(netXi);
    if (!gestion) continue;
    auto structure = std::make_unique<TStructureTableSQL>(FFormatSQL);
    structure->SetClesEtrangeresDifferees(true);
    if (!gestion->DecrireStructureSQL(decrites, *structure)) continue;
    TDecrite d{TNetXiZK::NomClasseTable(netXi->GetXi()), std::move(structure), netXi};
    decrites[d.Cle] = d.Structure.get();
    FTables.push_back(std::move(d));
  }
  if (!FBaseXi) return;
  for (int32_t i = 0; i < FBaseXi->NombreParametres(); ++i) {
    TParametresBase* bloc = FBaseXi->GetParametresBaseFromIndex(i);
    auto* gestion = dynamic_cast<IGestionStructureParam*>(bloc);
    if (!gestion) continue;
    auto structure = std::make_unique<TStructureTableSQL>(FFormatSQL);
    structure->SetClesEtrangeresDifferees(true);
    if (!gestion->DecrireStructureSQL(decrites, *structure)) continue;
    TDecrite d{std::string(bloc->NomClasse()), std::move(structure), gestion};
    decrites[d.Cle] = d.Structure.get();
    FParametres.push_back(std::move(d));
  }
}

void TExportSQL::EcrireStructure() {
  const TypeVersion& version = FNetBase->GetVersionProgramme();
  FSql.AjouterCommentaire(" Version : " + version.NomApplication + " " + TypeVersion::Create(version, 4).EnChaine(".") +
                          " ");
  FSql.AjouterCommentaire(TypeScript(FFormatSQL));
  FSql.AjouterLigne(" ");
  if (FFormatSQL == FSSQL_Oracle) {
    FSql.AjouterLigne("WHENEVER SQLERROR CONTINUE;");
    FSql.AjouterLigne(" ");
  }
  FSql.AjouterCommentaire(Tirets);
  FSql.AjouterCommentaire("--- Structure des tables Zekora ---");
  FSql.AjouterCommentaire(Tirets);
  FSql.AjouterLigne(" ");
  for (const TypeActionSQL action : {TypeActionSQL::AS_DropAlterFK, TypeActionSQL::AS_Drop,
                                     TypeActionSQL::AS_CreateTable, TypeActionSQL::AS_CreateIndex})
    EcrireAction(action);
}

void TExportSQL::EcrireAction(TypeActionSQL AAction) {
  auto ecrire = [&](const TDecrite& d) {
    if (d.Structure->GetNomTable().empty()) return;
    const std::string texte = d.Structure->GetSQLStructure(AAction);
    if (!texte.empty()) FSql.AjouterRequete(texte);
  };
  if (AAction == TypeActionSQL::AS_Drop)
    for (auto it = FTables.rbegin(); it != FTables.rend(); ++it) ecrire(*it);
  else
    for (const TDecrite& d : FTables) ecrire(d);
  FSql.AjouterLigne(" ");
  for (const TDecrite& d : FParametres) ecrire(d);
  FSql.AjouterLigne(" ");
}

void TExportSQL::EcrireDonnees() {
  FSql.AjouterCommentaire(Tirets);
  FSql.AjouterCommentaire("---  Contenu des tables Zekora  ---");
  FSql.AjouterCommentaire(Tirets);
  FSql.AjouterLigne(" ");
  for (const TDecrite& d : FTables) {
    auto* netXi = static_cast<TNetXi*>(d.Source);
    auto* zk = dynamic_cast<TNetXiZK*>(netXi);
    if (!zk || !netXi->GetXi()) continue;
    const TCustomXiAbstrait& xi = netXi->GetXi()->Xi();
    TDictionnaireStructureChamp champs(*d.Structure);
    // In the order of the article numbers (from 1, with holes where articles were deleted).
    const uint32_t nombre = xi.Nombre();
    uint32_t vus = 0;
    for (uint32_t numero = 1; vus < nombre && numero != 0; ++numero) {
      if (!xi.ArticleExiste(numero)) continue;
      ++vus;
      for (int32_t i = 0; i < d.Structure->NombreChamps(); ++i) d.Structure->GetChampDepuisIndex(i)->Effacer();
      TRef<IResultat> erreurs;
      if (!zk->RemplirLigneSQLArticle(champs, numero, erreurs)) continue;
      FSql.AjouterRequete(d.Structure->GetSQLDonnees());
    }
    FSql.AjouterLigne(" ");
  }
  for (const TDecrite& d : FParametres) {
    auto* gestion = static_cast<IGestionStructureParam*>(d.Source);
    TDictionnaireStructureChamp champs(*d.Structure);
    const int32_t lignes = gestion->NombreLignesSQL();
    for (int32_t ligne = 1; ligne <= lignes; ++ligne) {
      for (int32_t i = 0; i < d.Structure->NombreChamps(); ++i) d.Structure->GetChampDepuisIndex(i)->Effacer();
      gestion->RemplirLigneSQL(champs, ligne);
      FSql.AjouterRequete(d.Structure->GetSQLDonnees());
    }
  }
  FSql.AjouterLigne(" ");
}

bool TExportSQL::Executer() {
  FErreur.clear();
  FSql.Vider();
  const std::filesystem::path cible(FFichierExport);
  std::string temporaire;
  try {
    if (!FNetBase) throw std::runtime_error("aucune base");
    if (cible.filename().empty()) throw std::runtime_error("nom de fichier vide : " + FFichierExport);
    const std::filesystem::path dossier = cible.has_parent_path() ? cible.parent_path() : ".";
    temporaire = (dossier / ("." + cible.filename().string() + ".XXXXXX")).string();
    FDescripteur = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (FDescripteur < 0) {
      const std::string message = std::strerror(errno);
      temporaire.clear();
      throw std::runtime_error(message);
    }
    ::fchmod(FDescripteur, 0644);
    const std::string_view marque = FEncoding->Preambule();
    if (!marque.empty() && !EcrireOctets(FDescripteur, marque)) throw TErreurEcriture(std::strerror(errno));
    Decrire();
    EcrireStructure();
    EcrireDonnees();
    // The foreign keys once every row is in: the rows of a table may name rows that come later.
    EcrireAction(TypeActionSQL::AS_AlterFK);
    FSql.Terminer();
    if (::fsync(FDescripteur) != 0) throw TErreurEcriture(std::strerror(errno));
    const int descripteur = FDescripteur;
    FDescripteur = -1;
    if (::close(descripteur) != 0) throw TErreurEcriture(std::strerror(errno));
    if (::rename(temporaire.c_str(), cible.c_str()) != 0) throw TErreurEcriture(std::strerror(errno));
    temporaire.clear();
    plateforme::ForcerDossierDe(cible);
    return true;
  } catch (const std::exception& e) {
    FErreur = e.what();
  } catch (...) {
    FErreur = "?";
  }
  if (FDescripteur >= 0) {
    ::close(FDescripteur);
    FDescripteur = -1;
  }
  if (!temporaire.empty()) ::unlink(temporaire.c_str());
  FSql.Vider();
  return false;
}

bool ExporterSQLAutomatique(const TParametresExportAutoSQL& AParametres, TypeFrequenceImportExport AFrequence,
                            TNetBase* ANetBase) {
  bool ecrit = false;
  std::error_code ec;
  if (AParametres.Actif && AParametres.Frequence == AFrequence &&
      (AParametres.Frequence == FE_HeureFixe || AParametres.Frequence == FE_IntervalleRegulier) &&
      !AParametres.Repertoire.empty() && std::filesystem::is_directory(AParametres.Repertoire, ec)) {
    TPatience patience(LireChaine(ExportSQL_RS_ExportAuFormatSQL));
    TNetBase* base = ANetBase ? ANetBase : NetBaseCourante();
    if (base) {
      TExportSQL exportSQL(base, (std::filesystem::path(AParametres.Repertoire) / AParametres.NomFichier).string(),
                           AParametres.Format, AParametres.Encodage);
      ecrit = exportSQL.Executer();
    }
  }
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement(
        LireChaine(ExportSQL_RS_Categorie),
        LireChaine(ecrit ? I_JournalEvenements_RS_PrioriteInfo : I_JournalEvenements_RS_PrioriteErreur),
        LireChaine(ExportSQL_RS_ExportAutoSQL), LireChaine(ecrit ? ExportSQL_RS_Succes : ExportSQL_RS_Echec), 1);
  return ecrit;
}

}  // namespace korvo
