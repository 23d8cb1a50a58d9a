#include "planning/entites/ImplServiceZK_ModificationTraduction.h"

#include <tuple>

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_ModificationTraduction.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/services/ResultatDebug.h"
#include "planning/services/ServicesParametresZK.h"
#include "tables/GestionnaireInvocateursMultiplesCS.h"

namespace korvo {

void TServiceModificationTraduction::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  RecenserProxyEntite<IServiceModificationTraduction>(this);
}

void TServiceModificationTraduction::NotifierModification() {
  // A base served without notifications has no one to tell.
  TGestionnaireInvocateursMultiplesCS& multicast = BaseZK()->Multicast();
  if (!multicast.ListeProxies().ProxyRecense(INotifieurModificationTraduction::IID)) return;
  if (TRef<INotifieurModificationTraduction> notifieur =
          multicast.ListeProxies().GetService<INotifieurModificationTraduction>())
    notifieur->ApresModificationsTraduction();
}

void TServiceModificationTraduction::ModifierAvecRemplacement(bool AAvecRemplacement) {
  VerifierAppelant();
  BaseZK()->ParametresModificationTraduction->SetAvecRemplacement(AAvecRemplacement);
  NotifierModification();
}

void TServiceModificationTraduction::ModifierOuAjouterTraductions(const std::vector<std::string>& AValeursDefauts,
                                                                  const std::vector<std::string>& AValeursModifiees) {
  VerifierAppelant();
  // Paired by position: a replacement missing would be read past the end of its array.
  if (AValeursDefauts.size() != AValeursModifiees.size()) DeclencherContexteIncorrect();
  TXiModificationTraduction& traductions = *BaseZK()->XiModificationTraduction;
  EnTransaction([&] {
    for (size_t i = 0; i < AValeursDefauts.size(); ++i) {
      const std::string& defaut = AValeursDefauts[i];
      const std::string& modifiee = AValeursModifiees[i];
      const uint32_t numero = traductions.ChercherParValeurDefaut(defaut);
      if (numero == 0) {
        if (modifiee.empty()) continue;
        TypeModificationTraduction traduction;
        traductions.InitialiserArticle(traduction);
        traduction.ValeurDefaut = defaut;
        traduction.ValeurModifiee = modifiee;
        std::ignore = traductions.CreerArticle(traduction);
      } else if (modifiee.empty()) {
        // The default text is used again.
        traductions.Supprimer(numero);
      } else {
        TypeModificationTraduction traduction;
        traductions.LireArticleExistant(numero, traduction);
        traduction.ValeurModifiee = modifiee;
        traductions.ModifierArticle(numero, traduction);
      }
    }
  });
  NotifierModification();
}

}  // namespace korvo
