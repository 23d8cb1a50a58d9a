// The planning product's console worker on real bases: the current base replaced by a backup and by an uploaded base
// (extracted through the registered archive extractor, here a double over the confined zip reader), the published
// base reopened when the replacement cannot be read; identity cards of the published base, of a base file read
// through an auxiliary instanciator and of a zip's first ".zek" entry, hostile zips giving no card.

#include "serveur/ImplAuxSWGestionFichierBaseZK.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AdminJournalEssai.h"
#include "BaseServicesEssai.h"
#include "MessagesSimplesEssai.h"
#include "ServeurEssai.h"
#include "ZipEssai.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/ArchiveZipConfinee.h"
#include "serveur/ExtracteurArchiveBase.h"
#include "serveur/FournisseurInstanciateurBaseAuxiliaireZK.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

// The archive extractor: the whole zip below the folder, the base being its first ".zek" entry.
class TExtracteurEssai : public TObjetInterfacable,
                         public virtual IExtracteurArchiveBaseComplete,
                         public virtual IFabriqueExtracteurArchiveBase {
  KORVO_CLASSE(TExtracteurEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IExtracteurArchiveBaseComplete, IFabriqueExtracteurArchiveBase)
 public:
  TExtracteurEssai() : TObjetInterfacable(false) {}
  TRef<IExtracteurArchiveBaseComplete> CreerExtracteur(TypeOptionsExtractionArchive options,
                                                       const std::string& dossier) override {
    Options.push_back(options);
    FDossier = dossier;
    return TRef<IExtracteurArchiveBaseComplete>(this);
  }
  void Extraire(const std::string& archive) override {
    for (const std::string& f : ExtraireArchive(TSourceArchive{archive}, FDossier))
      if (FNom.empty() && fs::path(f).extension() == ".zek") FNom = fs::path(f).filename().string();
  }
  std::string NomBaseExtraite() override { return FNom; }
  std::vector<TypeOptionsExtractionArchive> Options;

 private:
  std::string FDossier, FNom;
};

std::vector<uint8_t> LireOctets(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

void EcrireOctets(const fs::path& chemin, const std::vector<uint8_t>& octets) {
  std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(octets.data()), octets.size());
}

class AuxSWGestionFichierBaseZK : public ::testing::Test {
 protected:
  AuxSWGestionFichierBaseZK() {
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, s.Liste.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueExtracteurArchiveBase::IID,
                                                       static_cast<IFabriqueExtracteurArchiveBase*>(&extracteur));
    TFournisseurInstanciateurBaseAuxiliaireZK::Enregistrer(*s.Liste);
    for (const char* cle :
         {kRepertoireBaseCourante, kRepertoireSauvegarde, kRepertoireAnciennesBases, kRepertoireTelechargement}) {
      fs::create_directories(s.Dossier / cle);
      repertoires->DefinirRepertoire(
          cle, std::string(cle) == kRepertoireAnciennesBases ? kCategorieAnciennesBases : "CATBASES", true,
          (s.Dossier / cle).string());
    }
    // The current base, displayed and published; a backup of another base.
    fs::rename(s.FichierPlanning("Lycee.zek"), s.Dossier / kRepertoireBaseCourante / "Lycee.zek");
    fs::rename(s.FichierPlanning("Autre.zek"), s.Dossier / kRepertoireSauvegarde / "Autre01.sauv");
    EXPECT_EQ(OuvrirBaseAffichee(Courante("Lycee.zek").string(), 0), kBaseAfficheeLue);
  }
  ~AuxSWGestionFichierBaseZK() override {
    s.Liste->DechargerToutesLesBases();
    TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueExtracteurArchiveBase::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
  }
  fs::path Courante(const std::string& nom) const { return s.Dossier / kRepertoireBaseCourante / nom; }
  std::string Affichee() const {
    TNetBase* base = s.Liste->NetBaseDuRang(0);
    return base && base->EstChargee() ? fs::path(base->GetChemin()).filename().string() : std::string();
  }

  TServeurEssai s;
  TPileMessagesEssai messages;  // a failed reading shows its message
  TExtracteurEssai extracteur;
  TRef<TGestionnaireRepertoire> repertoires{CreerRef<TGestionnaireRepertoire>(nullptr)};
  TAdminJournalEssai journal;
  TRef<TAuxSWGestionFichierBaseZK> aux{
      CreerRef<TAuxSWGestionFichierBaseZK>(repertoires.get(), nullptr, &journal, s.Liste.get())};
};

TEST_F(AuxSWGestionFichierBaseZK, RemplacementsSurDesBasesReelles) {
  ASSERT_EQ(Affichee(), "Lycee.zek");
  EXPECT_EQ(s.Instanciateur->GetBasePubliee(), s.Liste->NetBaseDuRang(0));
  // By a backup: closed, set aside, the backup opened as "Autre.zek".
  aux->RemplacerBaseCourante({}, "|SAUVEGARDE|Autre01.sauv", {});
  EXPECT_EQ(Affichee(), "Autre.zek");
  EXPECT_FALSE(fs::exists(Courante("Lycee.zek")));
  EXPECT_EQ(s.Instanciateur->GetBasePubliee(), s.Liste->NetBaseDuRang(0));
  // By an uploaded base: extracted with its optional contents.
  TMemoryStream flux;
  const std::vector<uint8_t> heberge = LireOctets(s.FichierPlanning("H.zek"));
  const std::vector<uint8_t> zip =
      ZipEssai({{"Heberge.zek", std::string(heberge.begin(), heberge.end()), {}}, {"PHOTO/a.jpg", "jpg", {}}});
  flux.WriteBuffer(zip.data(), static_cast<int64_t>(zip.size()));
  const std::string televerse = aux->TelechargerBase("Heberge.hzek", flux);
  aux->RemplacerBaseCourante({}, televerse, {});
  EXPECT_EQ(Affichee(), "Heberge.zek");
  EXPECT_TRUE(fs::exists(Courante("PHOTO") / "a.jpg"));
  EXPECT_EQ(extracteur.Options, std::vector<TypeOptionsExtractionArchive>{OEA_Tout});
  // An upload that is no base: the opening fails, the previous base is back and opened again.
  TMemoryStream illisible;
  illisible.WriteBuffer("pas une base", 12);
  const std::string mauvais = aux->TelechargerBase("Mauvais.zek", illisible);
  EXPECT_ANY_THROW(aux->RemplacerBaseCourante({}, mauvais, {}));
  EXPECT_EQ(Affichee(), "Heberge.zek");
  EXPECT_FALSE(fs::exists(Courante("Mauvais.zek")));
  EXPECT_EQ(s.Instanciateur->GetBasePubliee(), s.Liste->NetBaseDuRang(0));
}

TEST_F(AuxSWGestionFichierBaseZK, CartesDIdentite) {
  // The published base: from its loaded tables.
  const std::string publiee = aux->GetCarteIdentiteBase("|BASECOURANTE|Lycee.zek");
  EXPECT_NE(publiee.find("CARTEIDENTITE"), std::string::npos) << publiee;
  // A backup file: read through an auxiliary base, the published base left alone.
  const std::string sauvegarde = aux->GetCarteIdentiteBase("|SAUVEGARDE|Autre01.sauv");
  EXPECT_NE(sauvegarde.find("CARTEIDENTITE"), std::string::npos) << sauvegarde;
  EXPECT_EQ(Affichee(), "Lycee.zek");
  // An uploaded zip: its first ".zek" entry; hostile zips give no card and write nothing beside.
  const std::vector<uint8_t> base = LireOctets(s.Dossier / kRepertoireSauvegarde / "Autre01.sauv");
  const std::string octets(base.begin(), base.end());
  EcrireOctets(s.Dossier / kRepertoireTelechargement / "a.hzek",
               ZipEssai({{"notes.txt", "x", {}}, {"Autre.zek", octets, {}}}));
  EXPECT_NE(aux->GetCarteIdentiteBase("|TELECHARGEMENT|a.hzek").find("CARTEIDENTITE"), std::string::npos);
  EcrireOctets(s.Dossier / kRepertoireTelechargement / "b.zip", ZipEssai({{"../e.zek", octets, {}}}));
  EcrireOctets(s.Dossier / kRepertoireTelechargement / "c.zip", ZipEssai({{"l.zek", {}, "/etc/passwd"}}));
  EXPECT_EQ(aux->GetCarteIdentiteBase("|TELECHARGEMENT|b.zip"), "");
  EXPECT_EQ(aux->GetCarteIdentiteBase("|TELECHARGEMENT|c.zip"), "");
  EXPECT_FALSE(fs::exists(s.Dossier / "e.zek"));
  EXPECT_EQ(aux->GetCarteIdentiteBase("|SAUVEGARDE|absente.zek"), "");
  // The published base written whole.
  EXPECT_FALSE(aux->EcrireCopieBase().empty());
}

// The console's save: a modified base written and journalled; one that cannot be written raises with its cause and
// stays modified.
TEST_F(AuxSWGestionFichierBaseZK, EnregistrementAvecSaCause) {
  TNetBase* base = s.Instanciateur->GetBasePubliee();
  ASSERT_NE(base, nullptr);
  base->SetModifiee(true);
  aux->Enregistrer();
  EXPECT_FALSE(base->EstModifiee());
  const std::vector<std::string> historique = journal.DuCode(kJournalHistorique);
  ASSERT_FALSE(historique.empty());
  EXPECT_NE(historique.back().find("Enregistrement de la base"), std::string::npos) << historique.back();
  // Its folder gone, the write fails: the fault names the base and the cause.
  base->SetModifiee(true);
  fs::rename(s.Dossier / kRepertoireBaseCourante, s.Dossier / "Ailleurs");
  try {
    aux->Enregistrer();
    ADD_FAILURE() << "enregistrement sans dossier accepté";
  } catch (const std::exception& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("Échec lors de l'enregistrement de la base"), std::string::npos) << message;
    EXPECT_NE(message.find("Lycee.zek"), std::string::npos) << message;
    EXPECT_GT(message.size(), message.find(" : ") + 3) << message;
  }
  EXPECT_TRUE(base->EstModifiee());
  fs::rename(s.Dossier / "Ailleurs", s.Dossier / kRepertoireBaseCourante);
}

// A base whose writer lists an error (a teacher without civility) still gives its copy, the error journalled.
TEST_F(AuxSWGestionFichierBaseZK, CopieAvecErreursListees) {
  auto* net = dynamic_cast<TNetBaseZK*>(s.Instanciateur->GetBasePubliee());
  ASSERT_NE(net, nullptr);
  TBaseXiZK& xi = *net->GetBaseXiZK();
  TypeRessource r;
  xi.XiRessource->InitialiserArticle(r);
  r.Genre = Professeur;
  r.Nom = "Sans civilité";
  r.NumeroCivilite = 0;
  AppelEnTransaction(xi, [&] { std::ignore = xi.XiRessource->CreerArticle(r); });
  const std::vector<uint8_t> copie = aux->EcrireCopieBase();
  EXPECT_FALSE(copie.empty());
  const std::vector<std::string> trace = journal.DuCode(kJournalTrace);
  ASSERT_FALSE(trace.empty());
  EXPECT_NE(trace.back().find("Copie de la base écrite avec des erreurs"), std::string::npos) << trace.back();
  EXPECT_NE(trace.back().find("TXiCivilite"), std::string::npos) << trace.back();
}

}  // namespace
}  // namespace korvo::tests
