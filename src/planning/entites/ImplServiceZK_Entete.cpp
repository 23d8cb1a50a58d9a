#include "planning/entites/ImplServiceZK_Entete.h"

#include "bases/NetBase.h"
#include "bases/NetXi.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/services/SerialisateurArticle.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo {

TServiceEntete::TServiceEntete(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                               TRef<TGardeAppelsDistants> AGarde)
    : TServiceEnteteCP(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)) {
  if (auto* net = dynamic_cast<TNetBaseZK*>(ANetBase)) net->SetServiceEntete(this);
}

TServiceEntete::~TServiceEntete() {
  // The stored base outlives the registry that holds this service.
  if (auto* net = dynamic_cast<TNetBaseZK*>(NetBase());
      net && net->GetServiceEntete() == static_cast<IStockageEntete*>(this))
    net->SetServiceEntete(nullptr);
}

void TServiceEntete::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  InitialiserSerialisateurArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEntete>();
  // The order of the declarations: the numbers, then the records.
  DeclarerParametresCP(info.get());
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroEntete", XiEntete());
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauEntetes.Elements", XiEntete());
  DeclarerParametreNumeroArticle(info.get(), "CreerSurModele", "ANumeroCree", XiEntete());
  TNetXi* stockee =
      NetBase() ? dynamic_cast<TNetXi*>(NetBase()->GetNetDonneeParNom(NomStockageTable(XiEntete()))) : nullptr;
  for (const char* m : {"CreerSurModele", "ModifierSurModele"})
    DeclarerSerialisateurArticle<TypeEnteteCP>(info.get(), m, "AEntete", stockee);
  RecenserProxyEntite<IServiceEntete>(this);
}

void TServiceEntete::Supprimer(uint32_t ANumeroEntete) {
  VerifierAppelant();
  TXiEntete* entetes = BaseZK()->XiEntete;
  VerifierSuppressionAutorisee(entetes, ANumeroEntete);
  entetes->Supprimer(ANumeroEntete);
}

TRef<IResultat> TServiceEntete::SupprimerTableau(const std::vector<uint32_t>& ATableauEntetes,
                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiEntete, ATableauEntetes, AOption, [&](uint32_t n) { Supprimer(n); });
}

TRef<IResultat> TServiceEntete::ModifierSurModele(uint32_t numero, const TypeEnteteCP& modele) {
  TypeEnteteCP entete = modele;
  try {
    EnTransaction([&] { ModifierSurModele(numero, entete); });
  } catch (const EResultat& e) {
    return e.Resultat();
  }
  return nullptr;
}

}  // namespace korvo
