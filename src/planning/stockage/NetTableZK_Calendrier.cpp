#include "planning/stockage/NetTableZK_Calendrier.h"

#include <exception>
#include <memory>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/SerialisationEnregistrement.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/NomCopie.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo {

// ---- Periods of older calendars ----

void TActionPLACreationTablePeriode::Init() {
  TActionPostLectureArticleZK::Init();
  FIdentCalendrier = 0;
}

void TActionPLACreationTablePeriode::SetInfos(uint32_t identCalendrier,
                                              const TypeTableauCalendrierAvant11_0_0& domaines,
                                              const TypeTabLibellePeriodeAvant11_0_0& libelles) {
  FIdentCalendrier = identCalendrier;
  FDomaines = domaines;
  FLibelles = libelles;
  Activer();
}

TRef<IResultat> TActionPLACreationTablePeriode::Executer(uint32_t) {
  TRef<IResultat> erreurs;
  if (FIdentCalendrier == 0 || !FBaseXiZK) return erreurs;
  TXiCalendrier* calendriers = FBaseXiZK->XiCalendrier;
  const uint32_t calendrier = IdentVersNumero(calendriers, FIdentCalendrier, RegleOptionnelle, erreurs, calendriers);
  if (calendrier == 0) return erreurs;
  TServicesStockageZK& services = TServicesStockageZK::DeLaBase(FBaseXiZK);
  for (size_t i = 0; i < FDomaines.size(); ++i) {
    if (FDomaines[i].NombreSemaines() == 0) continue;
    std::string nom = FLibelles[i].empty() ? LireChaine(NetTableZK_Calendrier_RS_Periode) + " " + std::to_string(i + 1)
                                           : FLibelles[i];
    TNomCopie generateur(nom, "", "", 14, 100, true);
    uint32_t periode = 0;
    while (periode == 0) {
      try {
        const auto ordre = static_cast<uint32_t>(FBaseXiZK->XiPeriode->ChercherParNumeroCalendrier(calendrier).size());
        periode = services.ServicePeriode().Creer(nom, calendrier, FDomaines[i], ordre + 1);
      } catch (const std::exception&) {
        if (generateur.NombreMaximalEssaiAtteint()) break;
        nom = generateur.ProchainNomDestination();
      }
    }
    if (periode != 0) services.ServicePeriode().ModifierCouleur(periode, kCouleurs[i]);
  }
  return erreurs;
}

// ---- Calendars ----

void TNetCalendrier::NetVersArticle(const TypeNetCalendrier& net, TypeCalendrier& a, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.Proprietaire = Lire(BaseXiZK()->XiCopieUtilisateur, net.IdentProprio, RegleOptionnelle, erreurs);
}

void TNetCalendrier::ArticleVersNet(const TypeCalendrier& a, TypeNetCalendrier& net, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.IdentProprio = Ecrire(BaseXiZK()->XiCopieUtilisateur, a.Proprietaire, RegleOptionnelle, erreurs);
}

bool TNetCalendrier::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_CALENDRIER");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 30);
  Colonne<TStructureChampBoolean>(t, "PARDEFAUT");
  Colonne<TStructureChampReference>(t, "IDENTPROPRIO", false);
  t.SetContraintePK("PK_ZEK_CALENDRIER", {"IDENT"});
  t.AjouterContrainteFK("FK_CALENDRIERCOPIEUTILISATEUR", "IDENTPROPRIO",
                        DescriptionTable(tables, "TXiCopieUtilisateur"));
  t.AjouterIndex("IX_ZEK_CALENDRIER", true, {"LIBELLE"});
  return true;
}

void TNetCalendrier::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetCalendrier& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "PARDEFAUT", net.EstParDefaut);
}

template <class N>
void TNetCalendrierAncien<N>::NetVersArticle(const N& net, TypeCalendrier& a, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  if constexpr (requires { net.IdentProprio; })
    a.Proprietaire = this->Lire(this->BaseXiZK()->XiCopieUtilisateur, net.IdentProprio, RegleOptionnelle, erreurs);
  if (FActionPeriodes) FActionPeriodes->SetInfos(net.Ident, net.Calendrier, net.LibPeriodes);
}

template class TNetCalendrierAncien<TypeNetCalendrierAvant11_0_0>;
template class TNetCalendrierAncien<TypeNetCalendrierAvant9_0_0>;
template class TNetCalendrierAncien<TypeNetCalendrierAvant8_0_5>;

namespace {
struct TypeDebutCalendrierAvant8_0_5 {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeDebutCalendrierAvant8_0_5, (), (Ident, Libelle))
struct TypePeriodeCalendrierAvant8_0_5 {
  TypeDomaine Domaine;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypePeriodeCalendrierAvant8_0_5, (), (Domaine, Libelle))
}  // namespace

void TNetCalendrierAvant8_0_5::LireEnregistrement(IFormatter* formateur) {
  TypeNetCalendrierAvant8_0_5& net = Net();
  net = TypeNetCalendrierAvant8_0_5{};
  TypeDebutCalendrierAvant8_0_5 debut;
  PlanEnregistrement<TypeDebutCalendrierAvant8_0_5>().Lire(&debut, formateur, FMemoireLecture);
  net.Ident = debut.Ident;
  net.Libelle = std::move(debut.Libelle);
  for (size_t i = 0; i < net.Calendrier.size(); ++i) {
    TypePeriodeCalendrierAvant8_0_5 periode;
    PlanEnregistrement<TypePeriodeCalendrierAvant8_0_5>().Lire(&periode, formateur, FMemoireLecture);
    net.Calendrier[i] = periode.Domaine;
    net.LibPeriodes[i] = std::move(periode.Libelle);
  }
}

void TNetCalendrierAvant8_0_5::NetVersArticle(const TypeNetCalendrierAvant8_0_5& net, TypeCalendrier& a,
                                              TRef<IResultat>& erreurs) {
  TNetCalendrierAncien::NetVersArticle(net, a, erreurs);
  a.EstParDefaut = net.Libelle.empty();
  if (a.EstParDefaut) a.Libelle = LireChaine(NetTableZK_Calendrier_RS_Defaut);
}

void TGestionnaireArticlesInitiauxCalendrier::VerifierArticlesParDefaut(bool) {
  if (!FBaseXiZK || !FBaseXiZK->XiCalendrier || FBaseXiZK->XiCalendrier->NumeroParDefaut() != 0) return;
  try {
    TServicesStockageZK::DeLaBase(FBaseXiZK).ServiceCalendrier().Creer(LireChaine(NetTableZK_Calendrier_RS_Defaut), 0,
                                                                       true);
  } catch (const std::exception& e) {
    IgnorerException(e, "calendrier par défaut non créé");
  }
}

// ---- Periods ----

bool TNetPeriode::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_PERIODE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 14);
  Colonne<TStructureChampReference>(t, "IDENTCALENDRIER", false);
  Colonne<TStructureChampDomaine>(t, "DOMAINE", false);
  Colonne<TStructureChampCardinal>(t, "ORDRE", true);
  Colonne<TStructureChampCouleur>(t, "COULEUR", false);
  t.SetContraintePK("PK_ZEK_PERIODE", {"IDENT"});
  t.AjouterContrainteFK("FK_PERIODECALENDRIER", "IDENTCALENDRIER", DescriptionTable(tables, "TXiCalendrier"));
  t.AjouterIndex("IX_ZEK_PERIODELIBELLE", true, {"IDENTCALENDRIER", "LIBELLE"});
  t.AjouterIndex("IX_ZEK_PERIODEORDRE", true, {"IDENTCALENDRIER", "ORDRE"});
  return true;
}

// ---- Public holidays ----

bool TNetJourFerie::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_JOURFERIE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampDate>(t, "DATEDEBUT", true);
  Colonne<TStructureChampDate>(t, "DATEFIN", true);
  t.SetContraintePK("PK_ZEK_JOURFERIE", {"IDENT"});
  t.AjouterIndex("IX_ZEK_JOURFERIE_DATEDEBUT", true, {"DATEDEBUT"});
  return true;
}

// ---- Instanciators ----

TNetXi* TInstanciateurCalendrier::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = InscrireSelonVersion<TNetCalendrier, TAncienneStructure<TNetCalendrierAvant8_0_5, 8, 0, 5>,
                                     TAncienneStructure<TNetCalendrierAvant9_0_0, 9, 0, 0>,
                                     TAncienneStructure<TNetCalendrierAvant11_0_0, 11, 0, 0>>(
      netBase, base->XiCalendrier, {}, "CALENDRIER");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiCalendrier::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxCalendrier>(base)));
  auto armer = [&]<class A>(A* ancien) {
    if (!ancien) return;
    auto action = std::make_unique<TActionPLACreationTablePeriode>(ancien);
    ancien->SetActionPeriodes(action.get());
    ancien->AjouterActionPostLecture(std::move(action));
  };
  armer(dynamic_cast<TNetCalendrierAvant8_0_5*>(net));
  armer(dynamic_cast<TNetCalendrierAvant9_0_0*>(net));
  armer(dynamic_cast<TNetCalendrierAvant11_0_0*>(net));
  return net;
}

}  // namespace korvo
