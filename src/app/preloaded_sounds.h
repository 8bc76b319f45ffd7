#pragma once

#include <array>

namespace game {

// clang-format off
inline constexpr std::array PreloadedSounds{
    "alphabet_1.mp3", "alphabet_2.mp3", "alphabet_3.mp3", "alphabet_4.mp3", "arrow_tap.mp3", "baby_suck_milk.mp3",
    "BabyCry.mp3", "BabyHappy.mp3", "BabyLaugh_1.mp3", "BabyLaugh_2.mp3", "BabyLaugh_3.mp3", "BabyLaugh_4.mp3",
    "BabySad_1.mp3", "BabySad_2.mp3", "BabySad_3.mp3", "BabySad_4.mp3", "BabySad_5.mp3", "BackgroundHarlune.mp3",
    "band_aid.mp3", "beep.mp3", "bg_21.mp3", "bottle_shake.mp3", "broom1.mp3", "brush_new.mp3", "bubble_pop.mp3",
    "butter_apply.mp3", "button_quenmaril_2.mp3", "button_touch_Wood.mp3", "button_touch.mp3", "BV_pipe_water.mp3",
    "cheer.mp3", "coloring_selected.mp3", "complete_tool.mp3", "cream_squeez.mp3", "cutfood_Ruvo.mp3",
    "diaper_popup_close_side.mp3", "drop.mp3", "DT_Cream.mp3", "eat_real.mp3", "egg_crack.mp3", "Entry_SFX.mp3",
    "EV_mixure_start.mp3", "fill_color.mp3", "fridgeclose.mp3", "fridgeopen.mp3", "germs_out_1.mp3", "germs_out_2.mp3",
    "germs_out_3.mp3", "germs_out_4.mp3", "germs_out_5.mp3", "germs_out_6.mp3", "germs_out.mp3", "gurglingsound.mp3",
    "heat_bottle_place_on_head.mp3", "HO_Tool_Complete.mp3", "HS_towel_rub.mp3", "item_dust.mp3", "item_jump.mp3",
    "jump_once.mp3", "jumping.mp3", "kissingsound.mp3", "Darno_soap_rubbing.mp3", "Darno_zoom_in_sfx.mp3",
    "Darno_zoom_out_sfx.mp3", "magical_sound_5.mp3", "magical_stars.mp3", "match_sound.mp3", "Mixture.mp3",
    "fesku_dig_up_ice.mp3", "fesku_dust_in.mp3", "music_box_shorter.mp3", "HX_Full_Screen.mp3", "RQJ-drinking.mp3",
    "no.mp3", "Noo.mp3", "Oho.mp3", "ohono.mp3", "oo_try_again.mp3", "oooooo.mp3", "oven_bake.mp3",
    "p0_particle_fly1.mp3", "paint_choose_color.mp3", "paper_pick_up.mp3", "particle.mp3", "pop_up_open.mp3",
    "pour_seeds.mp3", "pour_water.mp3", "pouring-milk.mp3", "rubbing_soap.mp3", "SaltSound.mp3", "SC_color_paint.mp3",
    "screw.mp3", "shower.mp3", "spoon_in_cup.mp3", "spray.mp3", "spray2.mp3", "starTouch.mp3", "sugar_pouring.mp3",
    "syruf_pour.mp3", "Tap_Button.mp3", "tap_water_sound.mp3", "TapPour_water.mp3", "teeth_clean.mp3",
    "ToiletFlush.mp3", "tool_complete.mp3", "ToolCome.mp3", "ToolsBack.mp3", "tooth_fall_on_table.mp3", "towel_rub.mp3",
    "try_again.mp3", "TV_water_throw copy.mp3", "TV_water_throw.mp3", "vac_snd_1.mp3", "vac_snd_2.mp3", "vac_snd_3.mp3",
    "vac_snd_4.mp3", "vac_snd_5.mp3", "vac_snd_6.mp3", "vac_snd_7.mp3", "vac_snd_8.mp3", "vac_snd_9.mp3",
    "vac_snd_10.mp3", "vac_snd_11.mp3", "vac_snd_12.mp3", "vac_snd_13.mp3", "vac_snd_14.mp3", "vac_snd_15.mp3",
    "vac_snd_16.mp3", "vac_snd_17.mp3", "vac_snd_18.mp3", "vac_snd_19.mp3", "vac_snd_20.mp3", "vac_snd_21.mp3",
    "vac_snd_22.mp3", "vac_snd_23.mp3", "vac_snd_24.mp3", "water_out.mp3", "WaterDrinkSnd.mp3", "woosh.mp3",
};
// clang-format on

}  // namespace game
