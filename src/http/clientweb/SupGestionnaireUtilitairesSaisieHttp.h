// TGestionnaireUtilitairesSaisieHttp: the helpers shared by every data-entry handler of a served base, created once
// per service over the planning base and the converter set.
#pragma once

#include "http/clientweb/SupConteneurHttp.h"

namespace korvo {

class TGestionnaireUtilitairesSaisieHttp : public TConteneurHttp {
  KORVO_CLASSE(TGestionnaireUtilitairesSaisieHttp, TConteneurHttp)
 public:
  using TConteneurHttp::TConteneurHttp;
};

}  // namespace korvo
