#include "planning/stockage/NetTableZK_RessourceAncienne.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <memory>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/ServicesStockageZK.h"
#include "serialisation/Valeurs/Times.h"

namespace korvo {

KORVO_RS(NetTableZK_RessourceAncienne, AleaIndisponible, "Source de hasard du système indisponible");

// ---- Random passwords ----

namespace {
constexpr std::string_view kAlphabetMotDePasse = "ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyz";
static_assert(kAlphabetMotDePasse.size() == 51);

// A byte of the system's random source.
uint8_t OctetAleatoire() {
  uint8_t octet = 0;
  for (;;) {
    const ssize_t n = getrandom(&octet, 1, 0);
    if (n == 1) return octet;
    if (n < 0 && errno != EINTR) throw Exception(LireChaine(NetTableZK_RessourceAncienne_RS_AleaIndisponible));
  }
}

// Uniform in [0, n) for n <= 256: bytes past the largest multiple of n are drawn again.
size_t TirageUniforme(size_t n) {
  const size_t limite = 256 / n * n;
  for (;;) {
    const size_t octet = OctetAleatoire();
    if (octet < limite) return octet % n;
  }
}
}  // namespace

std::string GenererMotDePasseAleatoire(TBaseXiZK* base) {
  const uint32_t reglage =
      base && base->XiPublicationSurInternet ? base->XiPublicationSurInternet->GetLongueurMotDePasse() : 0;
  const size_t longueur = reglage != 0 ? reglage : 8;
  const bool distincts = longueur < kAlphabetMotDePasse.size();
  std::string mot;
  mot.reserve(longueur);
  while (mot.size() < longueur) {
    const char c = kAlphabetMotDePasse[TirageUniforme(kAlphabetMotDePasse.size())];
    if (distincts && mot.find(c) != std::string::npos) continue;
    mot += c;
  }
  return mot;
}

// ---- Credentials of teachers and rooms ----

void TActionPLAIdentifiantsRessourceAvant11_0_0::Init() {
  TActionPostLectureArticleZK::Init();
  FIdentifiantConnexion = TypeLoginChiffre();
  FIdentifiantCAS = TypeLoginChiffre();
  FMotDePasse.Vider();
}

void TActionPLAIdentifiantsRessourceAvant11_0_0::SetInfos(const std::string& identifiantConnexion,
                                                          const std::string& identifiantCAS,
                                                          const std::string& motDePasse) {
  FIdentifiantConnexion.Affecter(identifiantConnexion);
  FIdentifiantCAS.Affecter(identifiantCAS);
  if (motDePasse.empty())
    FMotDePasse.Vider();
  else
    FMotDePasse.AffecterScelle(motDePasse);
  Activer();
}

TRef<IResultat> TActionPLAIdentifiantsRessourceAvant11_0_0::Executer(uint32_t numero) {
  TypeRessource ressource;
  FBaseXiZK->XiRessource->LireArticle(numero, ressource);
  TXiAuthentifiant* authentifiants = FBaseXiZK->XiAuthentifiant;
  IStockageAuthentifiant& service = TServicesStockageZK::DeLaBase(FBaseXiZK).ServiceAuthentifiant();
  if (ressource.Genre == Professeur) {
    const std::string& stocke = FIdentifiantConnexion.ValeurEnClair();
    const std::string login =
        authentifiants->GenererLoginUnique(stocke.empty() ? ressource.Nom : stocke, GConnex_Professeur);
    FIdentifiantConnexion.Affecter(login);
    const uint32_t cree = service.Creer(numero, GConnex_Professeur, GAut_Net, login, FMotDePasse);
    service.ModifierMasquerMotDePasse(cree, true);
    if (!FIdentifiantCAS.ValeurEnClair().empty())
      service.Creer(numero, GConnex_Professeur, GAut_CAS, FIdentifiantCAS.ValeurEnClair(), TypeMotDePasseChiffre());
  } else if (ressource.Genre == Salle) {
    const std::string login = authentifiants->GenererLoginUnique(ressource.Nom, GConnex_Salle);
    TypeMotDePasseChiffre motDePasse;
    motDePasse.AffecterScelle(GenererMotDePasseAleatoire(FBaseXiZK));
    const uint32_t cree = service.Creer(numero, GConnex_Salle, GAut_Net, login, motDePasse);
    service.ModifierMasquerMotDePasse(cree, true);
  }
  return nullptr;
}

// ---- Staff from a room's responsible e-mails ----

void TActionPLACreationLogisticienDepuisEmailResponsableSalle::Init() {
  TActionPostLectureArticleZK::Init();
  FEmail.clear();
}

void TActionPLACreationLogisticienDepuisEmailResponsableSalle::SetInfos(const std::string& email) {
  FEmail = email;
  Activer();
}

TRef<IResultat> TActionPLACreationLogisticienDepuisEmailResponsableSalle::Executer(uint32_t salle) {
  TXiPersonnel* personnels = FBaseXiZK->XiPersonnel;
  TXiRelationLogisticienSalle* liens = FBaseXiZK->XiRelationLogisticienSalle;
  std::string_view reste = FEmail;
  while (!reste.empty()) {
    const size_t separateur = reste.find(';');
    const std::string adresse = Rogner(reste.substr(0, separateur));
    reste = separateur == std::string_view::npos ? std::string_view() : reste.substr(separateur + 1);
    if (adresse.empty()) continue;
    const std::string nom = adresse.substr(0, adresse.find('@'));
    if (const uint32_t existant = personnels->ChercherParNomPrenoms(nom, "")) {
      liens->CreerArticle(TypeRelationLogisticienSalle{0, existant, salle});
      continue;
    }
    try {
      TypePersonnel personnel;
      personnels->InitialiserArticle(personnel);
      personnel.Genre = GP_Appariteur;
      personnel.EspacePNet = EPN_Appariteur;
      personnel.Nom = nom;
      personnel.Email = adresse;
      const uint32_t cree = personnels->CreerArticle(personnel);
      IStockageAuthentifiant& service = TServicesStockageZK::DeLaBase(FBaseXiZK).ServiceAuthentifiant();
      TypeMotDePasseChiffre motDePasse;
      motDePasse.AffecterScelle(GenererMotDePasseAleatoire(FBaseXiZK));
      const uint32_t authentifiant =
          service.Creer(cree, GConnex_Personnel, GAut_Net,
                        FBaseXiZK->XiAuthentifiant->GenererLoginUnique(nom, GConnex_Personnel), motDePasse);
      service.ModifierMasquerMotDePasse(authentifiant, true);
      liens->CreerArticle(TypeRelationLogisticienSalle{0, cree, salle});
    } catch (const std::exception& e) {
      IgnorerException(e, "logisticien d'une salle ancienne non créé");
    }
  }
  return nullptr;
}

// ---- The older layouts ----

namespace {
// The default rows of tables, run once the tables they need are read.
class TConvertisseurArticlesInitiaux : public TObjetInterfacable, public virtual IConvertisseurPostTable {
  KORVO_CLASSE(TConvertisseurArticlesInitiaux, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IConvertisseurPostTable)
 public:
  TConvertisseurArticlesInitiaux(TBaseXiZK* base, std::vector<TClasse> tables)
      : TObjetInterfacable(true), FBase(base), FTables(std::move(tables)) {}
  [[nodiscard]] TRef<IResultat> TraiterPostTable(TClasse) override {
    for (TClasse table : FTables) FBase->CreerArticlesInitiaux(table, false);
    return nullptr;
  }

 private:
  TBaseXiZK* FBase;
  std::vector<TClasse> FTables;
};
}  // namespace

template <class N>
void TNetRessourceAncienne<N>::InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) {
  TBaseXiZK* base = this->BaseXiZK();
  if (!base) return;
  const bool avant10 =
      TypeVersion::ComparerNumeros(this->VersionInscription().Numeros, std::vector<uint8_t>{10, 0, 0}) < 0;
  if (avant10)
    dictionnaire.AjouterConvertisseurPostTable(
        "CreationEnteteParDefaut",
        korvo::Creer<TConvertisseurArticlesInitiaux>(base, std::vector<TClasse>{TXiEntete::ClasseStatique()}).release(),
        {TXiCivilite::ClasseStatique()});
  dictionnaire.AjouterConvertisseurPostTable(
      "CreationMaquettesParDefautBulletinEtReleve",
      korvo::Creer<TConvertisseurArticlesInitiaux>(
          base, std::vector<TClasse>{TXiMaquetteBulletin::ClasseStatique(), TXiMaquetteReleve::ClasseStatique()})
          .release(),
      {avant10 ? TXiCivilite::ClasseStatique() : TXiEntete::ClasseStatique()});
}

template <class N>
void TNetRessourceAncienne<N>::NetVersArticle(const N& net, TypeRessource& r, TRef<IResultat>& erreurs) {
  TBaseXiZK* base = this->BaseXiZK();
  auto* xi = static_cast<TXiRessource*>(this->Table());
  TypeNetRessource courant;
  CopierChampsCommuns(net, courant);
  LireRessource(base, xi, courant, r, erreurs);
  TypeRessource defaut;
  xi->InitialiserArticleDeGenre(defaut, r.Genre);
  r.LibelleLong = defaut.LibelleLong;
  if (r.Genre == Professeur)
    for (int32_t* quotite : {&r.QuotiteService, &r.QuotiteT1, &r.QuotiteT1MaxHebdo, &r.QuotiteT1MaxCycle, &r.QuotiteT2,
                             &r.QuotiteT3, &r.QuotiteMensuelle})
      *quotite = TCustomTime::CentihourToMinute(*quotite);
  if constexpr (!requires { net.Couleur; }) r.Couleur = defaut.Couleur;
  if (r.Genre == TypeGenreRessource::Classe) {
    r.NumeroMaquetteReleve = base->XiMaquetteReleve ? base->XiMaquetteReleve->NumeroParDefaut() : 0;
    r.NumeroMaquetteBulletin = base->XiMaquetteBulletin ? base->XiMaquetteBulletin->NumeroParDefaut() : 0;
  }
  if constexpr (requires { net.EmailResponsable; })
    if (r.Genre == Salle && FEmail) FEmail->SetInfos(net.EmailResponsable);
  if ((r.Genre == Professeur || r.Genre == Salle) && FIdentifiants) {
    std::string login;
    if constexpr (requires { net.IdentifiantConnexion; })
      login = net.IdentifiantConnexion;
    else
      login = base->XiAuthentifiant->GenererLoginUnique(net.Nom, GConnex_Professeur);
    FIdentifiants->SetInfos(login, net.IdentifiantCAS, net.MotDePasse);
  }
}

template class TNetRessourceAncienne<TypeNetRessourceAvant_8_0_5>;
template class TNetRessourceAncienne<TypeNetRessourceAvant_9_0_0>;
template class TNetRessourceAncienne<TypeNetRessourceAvant_10_0_0>;
template class TNetRessourceAncienne<TypeNetRessourceAvant_11_0_0>;

namespace {
template <class A>
TNetXi* InscrireAvecActions(TNetBase* netBase, TBaseXiZK* base, bool avecEmail) {
  A* net = netBase->InscrireTable<A>(base->XiRessource, {}, "RESSOURCE");
  if (!net) return nullptr;
  auto identifiants = std::make_unique<TActionPLAIdentifiantsRessourceAvant11_0_0>(net);
  std::unique_ptr<TActionPLACreationLogisticienDepuisEmailResponsableSalle> email;
  if (avecEmail) email = std::make_unique<TActionPLACreationLogisticienDepuisEmailResponsableSalle>(net);
  net->SetActions(identifiants.get(), email.get());
  net->AjouterActionPostLecture(std::move(identifiants));
  if (email) net->AjouterActionPostLecture(std::move(email));
  return net;
}
}  // namespace

TNetXi* InscrireRessourceAncienne(TNetBase* netBase, TBaseXiZK* base) {
  if (VersionAvant(*netBase, {8, 0, 5})) return InscrireAvecActions<TNetRessourceAvant_8_0_5>(netBase, base, true);
  if (VersionAvant(*netBase, {9, 0, 0})) return InscrireAvecActions<TNetRessourceAvant_9_0_0>(netBase, base, true);
  if (VersionAvant(*netBase, {10, 0, 0})) return InscrireAvecActions<TNetRessourceAvant_10_0_0>(netBase, base, true);
  if (VersionAvant(*netBase, {11, 0, 0})) return InscrireAvecActions<TNetRessourceAvant_11_0_0>(netBase, base, false);
  return nullptr;
}

}  // namespace korvo
