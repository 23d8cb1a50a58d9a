#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"

#include "CommunProduits/ConfigAdmin/ContexteExecution.h"
#include "ServeurGraphique/Demarrage/ImplInformationApplicationZK.h"
#include "ServeurGraphique/Demarrage/ImplParametresServiceNTMultiServeursBU.h"

namespace korvo {

TRef<IInformationApplication> CreerInformationApplicationServeurDonnees(bool ALecteur) {
  return CreerRef<TInformationApplicationZK>(TexteGenreApplicationServeur, ALecteur, GenreApplicationServeur);
}

TRef<IParametresServicesNT> CreerParametresServicesNTServeurDonnees(IInformationApplication* AInformation,
                                                                    IGestionBaseUtilisateurs* AGestionBaseUtilisateurs,
                                                                    const std::string& ACle) {
  return CreerRef<TParametresServicesNTServeurDonnees>(
      AInformation, PrefixeNomServiceServeurDonnees, PrefixeAffichageServiceServeurDonnees, ACle,
      LireChaine(FabriquesServeurDonnees_RS_DescriptionService), GroupeServiceServeurDonnees, AGestionBaseUtilisateurs);
}

TRef<IContexteExecution> CreerContexteExecutionServeurDonnees(IInformationApplication* AInformation,
                                                              const std::string& ACle) {
  return CreerRef<TContexteExecution>(ACle,
                                      AInformation->GetRepertoire(RacineDonneesCommunes, 4, OptionRepertoirePays));
}

}  // namespace korvo
