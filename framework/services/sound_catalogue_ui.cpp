// The fixed sounds of the menus, buttons and popups.
#include "framework/services/qvortalis_sound_manager.h"

// Every name in this group also stands in the preload list as a separate literal. A renamed file
// has to be changed in both places, because the compiler cannot notice a mismatch: the preload
// would load one name and the play ask for another.
void QVortalisSoundManager::playUICoinCollect() { playSound("UI/Coin_Collect"); }
void QVortalisSoundManager::playUIEnergyCollect() { playSound("UI/Energy_Collect"); }
void QVortalisSoundManager::playUIPopupAppear() { playSound("UI/Popup_Appear"); }
void QVortalisSoundManager::playUIPopupDisappear() { playSound("UI/Popup_Disappear"); }
void QVortalisSoundManager::playGeneralBtnSFX() { playSound("UI/Generic_Button_FX"); }
void QVortalisSoundManager::playGunBuyBtnSFX() { playSound("UI/GunsPopup_Buy"); }
void QVortalisSoundManager::playGunRentBtnSFX() { playSound("UI/GunsPopup_Rent"); }
void QVortalisSoundManager::playNoCoinBtnSFX() { playSound("UI/Insufficient_Coins"); }
void QVortalisSoundManager::playSettingBtnSFX() { playSound("UI/Settings_Button_click"); }
// The endings differ in case, "click" and "close" here but "Home" below, and have to stay exactly
// as the resources spell them.
void QVortalisSoundManager::playSettingsCloseSFX() { playSound("UI/Settings_Button_close"); }
void QVortalisSoundManager::playHomeBtnSFX() { playSound("UI/Settings_Button_Home"); }
void QVortalisSoundManager::playIAPFailureSFX() { playSound("UI/IAP_Transaction_Error"); }
void QVortalisSoundManager::playZoomInGameSFX() { playSound("UI/MainMenu_ZoomIn_ToGame"); }
void QVortalisSoundManager::playZoomOutGameSFX() { playSound("UI/MainMenu_ZoomOut_FromGame"); }
void QVortalisSoundManager::playResultGravetallySFX() { playSound("UI/Result_Screen_Gravetally"); }
void QVortalisSoundManager::playResultPopupAppearSFX() { playSound("UI/Result_Screen_Display"); }
void QVortalisSoundManager::playResultAppearItemSFX() { playSound("UI/Result_Screen_Generic"); }
void QVortalisSoundManager::playResultNextBonusSFX() { playSound("UI/Result_Screen_NextTry_Bonus"); }
void QVortalisSoundManager::playResultTitleChangeSFX() { playSound("UI/Result_Screen_WinningTitle"); }
// Shown with the results, yet its file lacks the Result_Screen_ prefix of the sounds above, so a
// search by that prefix misses it.
void QVortalisSoundManager::playResultRewardCoinSFX() { playSound("UI/Reward_Collect"); }
void QVortalisSoundManager::playReviveBtnSFX() { playSound("UI/Recover_MC_Barrel"); }
void QVortalisSoundManager::playReviveTimerSFX() { playSound("UI/Recover_Timer"); }
// The store has an opening sound of its own; calling playUIPopupAppear as well would start two
// effects.
void QVortalisSoundManager::playStorePopupAppearSFX() { playSound("UI/Store_Popup_Display"); }
