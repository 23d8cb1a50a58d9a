// What a stored base carries besides its blocks: the hooks' objects (context, session, patchers, verifier,
// reading object), proxy lists, compaction, the debug object and the control switches; parameters-only reading,
// re-reading from its own file, and the stored record of an article.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "TablesEssai.h"
#include "bases/ContexteSerialisationNetBase.h"
#include "bases/InstanciateurBase.h"
#include "bases/ListeNetBases.h"
#include "bases/ServiceVerifiables.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

const std::string kDossierAttachements = std::string(KORVO_DOSSIER_TESTS) + "/fixtures";

std::string Texte(const TRef<IResultat>& r) {
  if (!r) return {};
  std::string t = r->GetTexte();
  for (const auto& e : r->GetTousLesResultats()) t += "\n" + e->GetTexte();
  return t;
}

class TVerificateurEssai : public TObjetInterfacable, public virtual IVerificateurNetBase {
  KORVO_CLASSE(TVerificateurEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IVerificateurNetBase, IVerifiable)
 public:
  explicit TVerificateurEssai(std::string constat) : TObjetInterfacable(true), FConstat(std::move(constat)) {}
  void MarquerVerifie() override { FNecessaire = false; }
  bool GetVerificationNecessaire() override { return FNecessaire; }
  void SetVerificationNecessaire(bool n) override { FNecessaire = n; }
  TRef<IErreur> Verifier(IOptionsVerification*) override {
    ++Verifications;
    return Supports<IErreur>(CreerErreur(FConstat).get());
  }
  TRef<IResultat> VerifierApresLecture() override { return FConstat.empty() ? nullptr : CreerErreur(FConstat); }
  int32_t Verifications = 0;

 private:
  std::string FConstat;
  bool FNecessaire = true;
};

class TPatcheursEssai : public TListePatcheursNetBase {
 public:
  TRef<IResultat> Appliquer(TNetBase*) override { return CreerErreur("classe réparée"); }
};

class TDebugEssai : public TObjetInterfacable, public virtual IDebugNetBase {
  KORVO_CLASSE(TDebugEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IDebugNetBase)
 public:
  TDebugEssai() : TObjetInterfacable(true) {}
  void TraiterEchec(TNetBase*, const std::string& operation, IResultat*) override { Operations.push_back(operation); }
  std::vector<std::string> Operations;
};

// Hooks with one patcher set and a verifier; an instanciator of school bases.
class TInstanciateurEcole : public TCustomInstanciateurBase {
  KORVO_CLASSE(TInstanciateurEcole, TCustomInstanciateurBase)
 public:
  TInstanciateurEcole() : TCustomInstanciateurBase(false) {}
  std::vector<std::unique_ptr<TListePatcheursNetBase>> GetPatcheurs(TNetBase*) override {
    std::vector<std::unique_ptr<TListePatcheursNetBase>> patcheurs;
    patcheurs.push_back(std::make_unique<TPatcheursEssai>());
    return patcheurs;
  }
  TRef<IVerificateurNetBase> CreerVerificateur(TBaseXi*) override {
    return TRef<IVerificateurNetBase>(korvo::CreerRef<TVerificateurEssai>("classe sans élève"));
  }

 protected:
  TProprio<TNetBase> CreerNetBase(int32_t) override { return TProprio<TNetBase>(korvo::Creer<TBaseEcole>()); }
};

class AttachementsNetBase : public ::testing::Test {
 protected:
  std::string Copie(const std::string& nom, size_t taille = SIZE_MAX) {
    const std::string cible = (dossier / nom).string();
    std::ifstream source(kDossierAttachements + "/" + nom, std::ios::binary);
    std::vector<char> octets{std::istreambuf_iterator<char>(source), {}};
    octets.resize(std::min(taille, octets.size()));
    std::ofstream(cible, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
    return cible;
  }
  DossierTemporaire dossier;
};

TEST_F(AttachementsNetBase, ParametresSeulsSurLesFixtures) {
  TBaseEcole ecole;
  ecole.Classes->Creer(TClasseEcole{0, "reste"});
  EXPECT_TRUE(ecole.LireParametresSeuls(Copie("ecole.zek")));
  EXPECT_EQ(ecole.Classes->Nombre(), 0u);
  EXPECT_EQ(ecole.Eleves->Nombre(), 0u);
  EXPECT_FALSE(ecole.GetVersionLue().Numeros.empty());
  EXPECT_FALSE(ecole.GetIdentifiantBase().empty());
  EXPECT_EQ(ecole.GenreFormatFichier(), 4);
  EXPECT_FALSE(ecole.EstChargee());

  TBaseCompteurs compteurs;
  EXPECT_TRUE(compteurs.LireParametresSeuls(Copie("compteurs_commandes.zek")));
  EXPECT_TRUE(compteurs.Un->Valeurs.empty());

  for (size_t taille : {size_t{0}, size_t{100}, size_t{290}}) {
    TBaseEcole tronquee;
    EXPECT_FALSE(tronquee.LireParametresSeuls(Copie("ecole.zek", taille))) << taille;
  }
  EXPECT_FALSE(ecole.LireParametresSeuls((dossier / "absent.zek").string()));
}

TEST_F(AttachementsNetBase, VerificateurEtPatcheursDansLesErreursDeLecture) {
  auto instanciateur = korvo::CreerRef<TInstanciateurEcole>();
  std::unique_ptr<TBaseXi> baseXi;
  TProprio<TNetBase> base;
  instanciateur->CreerObjetsBase(0, baseXi, base);
  ASSERT_TRUE(base);
  ASSERT_TRUE(base->GetVerifiable());
  TRef<IResultat> erreurs = base->LireFichier(Copie("ecole.zek"), GOF_LectureEcriture);
  const std::string texte = Texte(erreurs);
  EXPECT_NE(texte.find("Erreur patcheur\nclasse réparée"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Erreur lecture base\nclasse sans élève"), std::string::npos) << texte;
  // The default hooks give the base its context and a work session.
  EXPECT_EQ(NetBaseDuContexte(base->GetContexteSerialisation().get()), base.get());
  EXPECT_NE(base->GetSessionDeTravail(), nullptr);
}

TEST_F(AttachementsNetBase, VerificateurRemplaceQuitteLeServiceDesVerifiables) {
  TBaseEcole base;
  auto premier = korvo::CreerRef<TVerificateurEssai>("premier");
  auto second = korvo::CreerRef<TVerificateurEssai>("second");
  base.SetVerificateur(premier.get());
  base.SetVerificateur(second.get());
  EXPECT_EQ(base.GetVerifiable().get(), static_cast<IVerifiable*>(second.get()));
  TSingletonVerifiables::Invoquer();
  EXPECT_EQ(premier->Verifications, 0);
  EXPECT_EQ(second->Verifications, 1);
  // Only verifiables enter the service.
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(TRef<IInterface>(korvo::CreerRef<TDebugEssai>()).get()));
  base.SetVerificateur(nullptr);
  TSingletonVerifiables::Invoquer();
  EXPECT_EQ(second->Verifications, 1);
}

TEST_F(AttachementsNetBase, ListesDeProxies) {
  struct TListeComptee : TListeProxiesServicesInvocables {
    explicit TListeComptee(int32_t* liberations) : Liberations(liberations) {}
    ~TListeComptee() override { ++*Liberations; }
    int32_t* Liberations;
  };
  int32_t liberations = 0;
  TBaseCompteurs base;
  EXPECT_EQ(base.GetListeProxies(), nullptr);
  EXPECT_EQ(base.GetIdentifiantReseau(), TGUID());
  auto* locale = new TListeComptee(&liberations);
  base.SetListeProxiesLocale(locale);
  base.SetListeProxiesLocale(locale);  // the same list: nothing
  EXPECT_EQ(liberations, 0);
  EXPECT_EQ(base.GetListeProxies(), locale);
  EXPECT_EQ(base.GetIdentifiantReseau(), locale->IdentifiantReseau());
  auto* distante = new TListeComptee(&liberations);
  base.SetListeProxiesDistante(distante);
  EXPECT_EQ(base.GetListeProxies(), distante);  // the remote list is preferred
  auto* autre = new TListeComptee(&liberations);
  base.SetListeProxiesLocale(autre);
  EXPECT_EQ(liberations, 1);  // the replaced list is freed
  EXPECT_NE(base.GetIdentifiantReseau(), TGUID());
  EXPECT_EQ(base.GetIdentifiantReseau(), autre->IdentifiantReseau());
}

TEST_F(AttachementsNetBase, CompactageEtDebug) {
  const std::string chemin = (dossier / "c.zek").string();
  TBaseCompteurs base;
  auto debug = korvo::CreerRef<TDebugEssai>();
  base.SetDebug(debug.get());
  base.SetCompactage(std::make_unique<TCompactageNetBase>(&base));
  EXPECT_EQ(base.GetCompactage()->TailleCourante(), 0);  // no file yet
  EXPECT_FALSE(base.Creer(chemin));
  for (int32_t i = 0; i < 50; ++i) base.Ajouter(base.Un, i);
  const int64_t avant = base.GetCompactage()->TailleCourante();
  EXPECT_EQ(avant, static_cast<int64_t>(fs::file_size(chemin)));
  EXPECT_TRUE(base.GetCompactage()->Compacter());
  EXPECT_LT(base.GetCompactage()->TailleCourante(), avant);
  TBaseCompteurs relue;
  EXPECT_FALSE(relue.LireFichier(chemin, GOF_LectureSeule));
  EXPECT_EQ(relue.Un->Valeurs.size(), 50u);
  EXPECT_TRUE(debug->Operations.empty());
  // A failed reading reaches the debug object.
  TBaseEcole ecole;
  ecole.SetDebug(debug.get());
  EXPECT_ANY_THROW((void)ecole.LireFichier(Copie("ecole.zek", 400), GOF_LectureSeule));
  EXPECT_EQ(debug->Operations, (std::vector<std::string>{"Lecture"}));
}

TEST_F(AttachementsNetBase, SessionSuitLesModifications) {
  TBaseEcole base;
  TNetSessionDeTravail session(&base, &base);
  std::vector<int32_t> evenements;
  TInvocateurSessionDeTravail::TEcouteur ecouteur(
      this, [&](TNetBase*, int32_t e) { evenements.push_back(e); }, 1);
  session.Invocateur()->Ajouter(ecouteur);
  session.Actualiser(true);
  session.Actualiser(true);
  EXPECT_TRUE(session.EstOuverte());
  session.Actualiser(false);
  EXPECT_EQ(evenements, (std::vector<int32_t>{EST_Ouverture, EST_Fermeture}));
  session.Invocateur()->Enlever(ecouteur);
}

TEST_F(AttachementsNetBase, SessionJusquAuxAbonnesDeLaListe) {
  auto instanciateur = korvo::CreerRef<TInstanciateurEcole>();
  auto liste = korvo::CreerRef<TListeNetBases>(2, instanciateur.get());
  TNetBase* base = liste->CreerNetBaseAuRang(0);
  ASSERT_NE(base, nullptr);
  std::vector<int32_t> evenements;
  {
    TAbonneurEvenementListeNetBase abonne(liste.get(), 0, {}, {}, [&](TNetBase* b, int32_t e) {
      EXPECT_EQ(b, base);
      evenements.push_back(e);
    });
    static_cast<TBaseEcole*>(base)->Classes->Creer(TClasseEcole{0, "6A"});
    EXPECT_FALSE(base->Creer((dossier / "liste.zek").string()));
  }
  static_cast<TBaseEcole*>(base)->Classes->Creer(TClasseEcole{0, "6B"});  // no subscriber any more
  EXPECT_EQ(evenements, (std::vector<int32_t>{EST_Ouverture, EST_Fermeture}));
  liste->DechargerToutesLesBases();
}

TEST_F(AttachementsNetBase, GestionnaireDeVerrouillageNommeLaCause) {
  const std::string chemin = Copie("ecole.zek");
  TBaseEcole proprietaire;
  EXPECT_FALSE(proprietaire.LireFichier(chemin, GOF_LectureEcritureExclusive));
  TBaseEcole seconde;
  seconde.SetGestionResultatVerrouillageFichier(
      korvo::Creer<TCustomGestionnaireResultatVerrouillageFichier>().release());
  try {
    (void)seconde.LireFichier(chemin, GOF_LectureEcritureExclusive);
    ADD_FAILURE() << "ouverture acceptée";
  } catch (const EExceptionVerrouillageFichier& e) {
    EXPECT_EQ(std::string(e.what()), "la base ecole.zek est en cours d'utilisation.");
  }
  // Silent, the cause joins the reading's errors.
  TBaseEcole silencieuse;
  silencieuse.SetGestionResultatVerrouillageFichier(
      korvo::Creer<TGestionnaireResultatVerrouillageFichierAuxiliaire>().release());
  try {
    (void)silencieuse.LireFichier(chemin, GOF_LectureEcritureExclusive);
    ADD_FAILURE() << "ouverture acceptée";
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_NE(Texte(e.Resultat()).find("en cours d'utilisation"), std::string::npos) << Texte(e.Resultat());
  }
}

TEST_F(AttachementsNetBase, InterrupteursDeControle) {
  TBaseCompteurs base;
  IControleBase* controle = &base;
  EXPECT_FALSE(controle->GetSuiviModifications());
  controle->SetSuiviModifications(true);
  EXPECT_TRUE(controle->GetSuiviModifications());
  EXPECT_TRUE(controle->CreationCommandesActive());
  controle->SetCreationCommandes(false);
  EXPECT_FALSE(controle->GetCreationCommandes());
  EXPECT_FALSE(controle->CreationCommandesActive());
  EXPECT_TRUE(base.GetLectureSelonClavier());
  base.SetLectureSelonClavier(false);
  EXPECT_FALSE(base.GetLectureSelonClavier());
  EXPECT_TRUE(base.DoitEtreEnregistreeAvantService());  // never written
  EXPECT_FALSE(base.VerifierAccesFichier(1));
  const std::string chemin = (dossier / "s.zek").string();
  EXPECT_FALSE(base.Creer(chemin));
  EXPECT_FALSE(base.DoitEtreEnregistreeAvantService());
  EXPECT_TRUE(base.VerifierAccesFichier(1));
  EXPECT_FALSE(base.EstModeMonoUtilisateur());
}

TEST_F(AttachementsNetBase, RelectureDepuisSonFichierEtEnregistrementDArticle) {
  TBaseEcole base;
  EXPECT_FALSE(base.LireFichier(Copie("ecole.zek"), GOF_LectureEcritureExclusive));
  const size_t classes = base.Classes->Nombre();
  const uint32_t nouvelle = base.Classes->IdentDeNumero(base.Classes->Creer(TClasseEcole{0, "non écrite"}));
  EXPECT_EQ(base.Classes->Nombre(), classes + 1);
  EXPECT_FALSE(base.RelireDepuisSesFichiers());
  EXPECT_EQ(base.Classes->Nombre(), classes);
  EXPECT_FALSE(base.EstDansEtat(ENB_LectureDepuisFlux));
  EXPECT_EQ(base.Classes->NumeroDIdent(nouvelle), 0u);

  const uint32_t numero = *base.Classes->begin();
  void* enregistrement = base.NetClasses->AllouerEnregistrement();
  TRef<IResultat> erreurs;
  const uint32_t ident = base.NetClasses->ConvertirArticle(numero, enregistrement, erreurs);
  EXPECT_FALSE(erreurs);
  EXPECT_EQ(ident, base.Classes->IdentDeNumero(numero));
  EXPECT_EQ(static_cast<TNetClasseEcole*>(enregistrement)->Nom, base.Classes->Contenu(numero)->Nom);
  base.NetClasses->LibererEnregistrement(enregistrement);
  // A buffer taken again from the pool is a fresh record.
  void* encore = base.NetClasses->AllouerEnregistrement();
  EXPECT_TRUE(static_cast<TNetClasseEcole*>(encore)->Nom.empty());
  base.NetClasses->LibererEnregistrement(encore);
}

}  // namespace
}  // namespace korvo::tests
